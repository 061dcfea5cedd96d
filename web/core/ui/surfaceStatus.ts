// The surface statuses as the shared UI pieces and the surfaces reach them; the records and the
// built-in table live with the backend client, which produces the statuses of real calls.

export {
  pendingSurfaceStatus,
  settleSurfaceStatus,
  surfaceStatuses,
  withReadState,
  type SurfaceKey,
  type SurfaceStatus,
  type SurfaceStatusInput,
} from '../../services/backend/surfaceStatus';
