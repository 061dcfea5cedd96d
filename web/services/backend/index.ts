export {
  activationFixture,
  activationReadOf,
  readActivationSession,
  startActivationSession,
  type ActivationRead,
  type ActivationRecommendationView,
  type ActivationResponse,
  type ActivationSessionView,
  type ActivationStartInput,
  type ActivationStepView,
  type ContextArtifactView,
  type MemorySourceView,
} from './activationSession';
export {
  backendRequest,
  backendUrlNotConfigured,
  type BackendRequestOptions,
  type BackendResult,
} from './backendRequest';
export { chatSourceLabel } from './chatSourceLabel';
export { endpointCatalogue, type EndpointGroup, type EndpointSpec } from './endpointCatalogue';
export { platformCalls, platformHeaders, type PlatformCallName } from './platformInterface';
export {
  pendingSurfaceStatus,
  settleSurfaceStatus,
  surfaceStatuses,
  withReadState,
  type SurfaceKey,
  type SurfaceStatus,
  type SurfaceStatusInput,
} from './surfaceStatus';
