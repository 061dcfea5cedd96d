import { useEffect, useState } from 'react';
import type { FrameContent } from './frameContent';

/**
 * The frame's fixture-derived content, null until its module has arrived. The frame draws without
 * it and adds the alert number and the fixed status lines once they are there.
 */
export function useFrameContent(): FrameContent | null {
  const [content, setContent] = useState<FrameContent | null>(null);
  useEffect(() => {
    let current = true;
    void import('./frameContent').then((loaded) => {
      if (current) setContent(loaded.frameContent);
    });
    return () => {
      current = false;
    };
  }, []);
  return content;
}
