import { describe, expect, it } from 'vitest';
import { AiReportDraft, AiReportDraftShape, ApprovalRequest, HumanRatification } from './reports';
import { issuesOf, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME } from '../testing/contractsTestkit';

const RULE_1 = 'un reporte RH sin evidencia citada es inválido (evidence_refs >= 1)';
const RULE_2 = 'la revisión humana NO es desactivable cuando el sujeto es persona o caso';
const RULE_3 = 'confianza low|none fuerza required_human_review===true';
const RULE_4 = 'un draft ratificado exige la referencia a su ratificación';
const RULE_5 = 'required_human_review excluye auto_accepted_low_risk: lo que exige humano no se auto-acepta';

const draft = {
  id: SAMPLE_IDS.other,
  tenant_id: SAMPLE_IDS.tenant,
  subject_ref: `work_item:${SAMPLE_IDS.fourth}`,
  body: 'Visita 1042 completada con evidencia suficiente.',
  evidence_refs: [SAMPLE_IDS.fifth],
  source_health: SAMPLE_HEALTH,
  confidence: 'medium',
  created_by_agent: 'rex',
  audit_ref: `audit:${SAMPLE_IDS.tenant}:report.ai_drafted:R1`,
  created_at: SAMPLE_TIME,
};

const ruleIssues = (value: object) =>
  issuesOf(AiReportDraft, value).map((issue) => ({ path: issue.path, message: issue.message }));

describe('AiReportDraft shape', () => {
  it('fills the defaults that keep a draft behind the human gate', () => {
    expect(AiReportDraftShape.parse(draft)).toMatchObject({
      state: 'ai_drafted',
      missing_evidence: [],
      recommended_action: null,
      subject_kind: 'other',
      required_human_review: true,
      generated_by: 'ai_draft',
      ratification_id: null,
      updated_at: null,
    });
  });

  it('does not apply the rules', () => {
    expect(AiReportDraftShape.safeParse({ ...draft, evidence_refs: [], state: 'ratified' }).success).toBe(
      true,
    );
  });
});

describe('AiReportDraft rules', () => {
  it('accepts a well-formed draft', () => {
    expect(AiReportDraft.parse(draft).evidence_refs).toEqual([SAMPLE_IDS.fifth]);
  });

  it.each([
    [
      'no evidence_refs: rule 1 only',
      { evidence_refs: undefined },
      [{ path: 'evidence_refs', message: RULE_1 }],
    ],
    [
      'a person with low confidence and review off: rules 2 and 3',
      { subject_kind: 'person', confidence: 'low', required_human_review: false },
      [
        { path: 'required_human_review', message: RULE_2 },
        { path: 'required_human_review', message: RULE_3 },
      ],
    ],
    [
      'a case with review off: rule 2',
      { subject_kind: 'case', required_human_review: false },
      [{ path: 'required_human_review', message: RULE_2 }],
    ],
    [
      'no confidence with review off: rule 3',
      { confidence: 'none', required_human_review: false },
      [{ path: 'required_human_review', message: RULE_3 }],
    ],
    [
      'ratified without ratification_id: rule 4',
      { state: 'ratified' },
      [{ path: 'ratification_id', message: RULE_4 }],
    ],
    [
      'auto-accepted with the review left to its default: rule 5',
      { state: 'auto_accepted_low_risk' },
      [{ path: 'state', message: RULE_5 }],
    ],
    [
      'every rule at once',
      {
        evidence_refs: [],
        subject_kind: 'person',
        confidence: 'none',
        required_human_review: false,
        state: 'ratified',
      },
      [
        { path: 'evidence_refs', message: RULE_1 },
        { path: 'required_human_review', message: RULE_2 },
        { path: 'required_human_review', message: RULE_3 },
        { path: 'ratification_id', message: RULE_4 },
      ],
    ],
  ])('%s', (_label, change, expected) => {
    expect(ruleIssues(JSON.parse(JSON.stringify({ ...draft, ...change })))).toEqual(expected);
  });

  it.each([
    [
      'auto-accepted work item, high confidence, review off',
      {
        state: 'auto_accepted_low_risk',
        required_human_review: false,
        subject_kind: 'work_item',
        confidence: 'high',
      },
    ],
    ['ratified with its ratification', { state: 'ratified', ratification_id: SAMPLE_IDS.fourth }],
    ['a person with review on and low confidence', { subject_kind: 'person', confidence: 'low' }],
  ])('passes every rule: %s', (_label, change) => {
    expect(ruleIssues({ ...draft, ...change })).toEqual([]);
  });

  it('reports a format fault and a rule fault together', () => {
    expect(
      issuesOf(AiReportDraft, {
        ...draft,
        evidence_refs: ['foto-1'],
        state: 'ratified',
        created_at: '2026-02-29T10:00Z',
      }).map((issue) => [issue.path, issue.code]),
    ).toEqual([
      ['evidence_refs.0', 'invalid_format'],
      ['created_at', 'invalid_format'],
      ['ratification_id', 'custom'],
    ]);
  });

  it.each([
    ['a confidence outside the enumeration', { confidence: 'certain' }, 'confidence'],
    ['review given as text', { required_human_review: 'false' }, 'required_human_review'],
    ['a missing body', { body: undefined }, 'body'],
  ])('skips the rules when a field has a structural fault: %s', (_label, change, path) => {
    const value: unknown = JSON.parse(
      JSON.stringify({ ...draft, ...change, evidence_refs: [], state: 'ratified' }),
    );
    expect(issuesOf(AiReportDraft, value).map((issue) => issue.path)).toEqual([path]);
  });
});

describe('ApprovalRequest', () => {
  const request = {
    id: SAMPLE_IDS.other,
    tenant_id: SAMPLE_IDS.tenant,
    action: 'rh.case.resolve',
    risk_class: 'R3',
    requested_by_actor_id: SAMPLE_IDS.person,
    requested_by_kind: 'agent',
    reason: 'Cierre propuesto del caso',
    created_at: SAMPLE_TIME,
  };

  it('starts requested with the resolution fields null', () => {
    expect(ApprovalRequest.parse(request)).toMatchObject({
      status: 'requested',
      affected: null,
      proposed_change: null,
      evidence_used: [],
      approver_role: null,
      resolved_by_person_id: null,
      resolved_at: null,
    });
  });

  it.each([
    ['a risk class outside the enumeration', { risk_class: 'R5' }, 'risk_class'],
    ['a proposed change that is not a map', { proposed_change: ['x'] }, 'proposed_change'],
    ['an empty reason', { reason: '' }, 'reason'],
  ])('refuses %s', (_label, change, path) => {
    expect(issuesOf(ApprovalRequest, { ...request, ...change }).map((issue) => issue.path)).toEqual([path]);
  });
});

describe('HumanRatification', () => {
  it('needs a decision and the person who made it', () => {
    const ratification = {
      id: SAMPLE_IDS.other,
      tenant_id: SAMPLE_IDS.tenant,
      ratified_by_person_id: SAMPLE_IDS.person,
      decision: 'ratified',
      created_at: SAMPLE_TIME,
    };
    expect(HumanRatification.parse(ratification)).toMatchObject({ ai_report_draft_id: null, note: null });
    expect(issuesOf(HumanRatification, { ...ratification, decision: 'approved' }).map((i) => i.path)).toEqual(
      ['decision'],
    );
  });
});
