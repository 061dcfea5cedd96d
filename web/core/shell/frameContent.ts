import { demoAlerts, fixtureSnapshot } from '@solvane/contracts';

// What the frame shows of the demo fixtures. It sits in a module of its own so the shell can load
// it after its first paint: importing the view content validates every fixture, which the frame
// must not wait for.

export interface FrameContent {
  /** The number on the alert button. */
  readonly alertCount: number;
  /** The fixed lines at the foot of the rail's status block. */
  readonly sideStatusLines: readonly string[];
}

export const frameContent: FrameContent = Object.freeze({
  alertCount: demoAlerts.length,
  sideStatusLines: fixtureSnapshot.sideStatus,
});
