// The Spanish view content of the surfaces: constant tables, tables derived from the demo fixtures,
// the label tone rule and small formatters. Everything is built once when this module loads and is
// frozen; the derived tables follow the fixtures they are built from.

export { toneForLabel } from './tone';
export type { Tone } from './tone';
export { formatFixtureTime } from './format';
export { demoPointCoordinates, demoPointWindows } from './point';

export { scenarioBoardContent } from './scenarios';
export type { CanvasBlock, ScenarioBoardContent, ScenarioMemorySource, ScenarioOption } from './scenarios';

export {
  fieldFamilyBriefs,
  fieldFamilyCards,
  fieldFamilyCardsByKey,
  sampleFieldEventsFor,
} from './fieldCore';
export type { FieldFamilyBrief, FieldFamilyCard, SampleFieldEvent } from './fieldCore';

export { workItemCards } from './workItems';
export type { WorkItemCard } from './workItems';

export { alertCategoryBadges, demoAlerts, evaluationContent } from './evaluation';
export type { DemoAlert, EvaluationCard, EvaluationContent, EvaluationDrift } from './evaluation';

export { fieldEventFeed, logContent, rhCaseCards } from './log';
export type { FieldEventFeedEntry, LogContent, LogReport, RhCaseCard, ScoreCard, TimelineEntry } from './log';

export { managerContent } from './manager';
export type { ManagerContent, SecretSlotInfo } from './manager';

export {
  workspaceGeneralContent,
  workspaceGoalsContent,
  workspaceHistoryContent,
  workspaceSupervisionContent,
  workspaceTabs,
  workspaceTodayContent,
  workspaceTomorrowContent,
} from './workspace';
export type {
  EvidenceCard,
  IntroCard,
  ProgressRow,
  RelatedWorkRow,
  SupervisionPerson,
  WorkRow,
  WorkspaceGeneralContent,
  WorkspaceGoalsContent,
  WorkspaceHistoryContent,
  WorkspaceMetric,
  WorkspaceSupervisionContent,
  WorkspaceTab,
  WorkspaceTabKey,
  WorkspaceTodayContent,
  WorkspaceTomorrowContent,
} from './workspace';
export { workCardDetailContent, workspaceFormFields } from './workCard';
export type { WorkCardDetailContent, WorkCardInfoBox, WorkspaceFormFields } from './workCard';

export { FIXTURE_KEY_PREFIX, fixtureSnapshot } from './snapshot';
export type { FieldPointSummary, FixtureSnapshot, ManagerGrantView, ScenarioSource } from './snapshot';

export { searchCorpus } from './search';
export type { SearchCorpusEntry, SearchEntryType } from './search';
