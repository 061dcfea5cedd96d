import type { RegistrationPoint } from '../fieldOps';
import { formatCoordinates, formatTimeWindows } from './format';
import { demoSource } from './source';

/** The registration point as the surfaces show it. */
export interface PointTexts {
  /** Latitude and longitude, four decimals each: "25.6866, -100.3161". */
  readonly coordinates: string;
  /** The time windows, "07:20-09:10", or "Sin ventana". */
  readonly windows: string;
}

export function describePoint(point: RegistrationPoint): PointTexts {
  return {
    coordinates: formatCoordinates(point.lat, point.lng),
    windows: formatTimeWindows(point.time_windows),
  };
}

const demoPoint = describePoint(demoSource.fixtures.registrationPoint);

/** The demo registration point's coordinates, "25.6866, -100.3161". */
export const demoPointCoordinates: string = demoPoint.coordinates;

/** The demo registration point's time windows, "07:20-09:10". */
export const demoPointWindows: string = demoPoint.windows;
