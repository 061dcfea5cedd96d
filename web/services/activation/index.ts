export { ActivationError, requireField } from './activationErrors';
export {
  activationCredentialKeys,
  clearOwnerSession,
  hydrateActivationCredentials,
  readActivationCredentials,
  type ActivationCredentialName,
  type ActivationCredentials,
} from './credentials';
export {
  signInOwner,
  signUpOwner,
  type HttpSender,
  type SignInInput,
  type SignInResult,
  type SignUpInput,
  type SignUpResult,
} from './ownerAuth';
export { claimOwnerTenant, type OwnerClaimInput, type OwnerClaimResult } from './ownerClaim';
export {
  activationStageLabels,
  activationStages,
  activationSuggestion,
  authStatusLabel,
  currentStageIndex,
  stageClass,
  stageStateLabel,
  type ActivationStageKey,
} from './stages';
