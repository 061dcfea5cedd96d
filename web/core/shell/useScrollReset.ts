import { useLayoutEffect, type RefObject } from 'react';

/** Bring the window and the content area back to the top-left corner whenever `key` changes. */
export function useScrollReset(key: unknown, content: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    window.scrollTo(0, 0);
    content.current?.scrollTo(0, 0);
  }, [key, content]);
}
