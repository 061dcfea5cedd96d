import { demoAlerts } from '@solvane/contracts';
import { AlertOverlay } from './AlertOverlay';

/**
 * The alert overlay over the demo alerts. The shell loads it on first opening, so the view content
 * it reads stays out of the start-up bundle.
 */
export default function DemoAlertOverlay({ onClose }: { onClose: () => void }) {
  return <AlertOverlay alerts={demoAlerts} onClose={onClose} />;
}
