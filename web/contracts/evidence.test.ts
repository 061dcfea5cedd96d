import { describe, expect, it } from 'vitest';
import {
  Evidence,
  EvidenceAsset,
  EvidenceRequirement,
  Extraction,
  SufficiencyCheck,
  VoiceCapture,
} from './evidence';
import { issuePaths, SAMPLE_HEALTH, SAMPLE_IDS, SAMPLE_TIME } from '../testing/contractsTestkit';

const owned = { tenant_id: SAMPLE_IDS.tenant, created_at: SAMPLE_TIME };

describe('EvidenceRequirement', () => {
  const requirement = {
    ...owned,
    id: SAMPLE_IDS.other,
    work_item_id: SAMPLE_IDS.fourth,
    description: 'Foto',
  };

  it('defaults min_count to 1, required to true and formats to an empty list', () => {
    expect(EvidenceRequirement.parse(requirement)).toMatchObject({
      expected_formats: [],
      min_count: 1,
      required: true,
    });
  });

  it('keeps an explicit required false', () => {
    expect(EvidenceRequirement.parse({ ...requirement, required: false }).required).toBe(false);
  });

  it.each([
    ['min_count 0', { min_count: 0 }, ['min_count']],
    ['an unknown format', { expected_formats: ['jpeg', 'heic'] }, ['expected_formats.1']],
    ['required null', { required: null }, ['required']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(EvidenceRequirement, { ...requirement, ...change })).toEqual(paths);
  });
});

describe('Evidence', () => {
  const evidence = {
    ...owned,
    id: SAMPLE_IDS.other,
    submitted_by_person_id: SAMPLE_IDS.person,
    format: 'jpeg',
    source_health: SAMPLE_HEALTH,
    captured_at: SAMPLE_TIME,
  };

  it('defaults the platform state to received and leaves the device state null', () => {
    expect(Evidence.parse(evidence)).toMatchObject({
      work_item_id: null,
      requirement_id: null,
      sub_level: null,
      state: 'received',
      local_state: null,
      idempotency_key: null,
    });
  });

  it('keeps the two states independent', () => {
    const parsed = Evidence.parse({ ...evidence, state: 'validated', local_state: 'queued' });
    expect([parsed.state, parsed.local_state]).toEqual(['validated', 'queued']);
  });

  it.each([
    ['a device state used as platform state', { state: 'uploaded' }, ['state']],
    ['a platform state used as device state', { local_state: 'validated' }, ['local_state']],
    ['an unknown sub level', { sub_level: 'p1_direct' }, ['sub_level']],
    ['a missing capture time', { captured_at: undefined }, ['captured_at']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(Evidence, JSON.parse(JSON.stringify({ ...evidence, ...change })))).toEqual(paths);
  });
});

describe('EvidenceAsset', () => {
  const digest = '0123456789abcdef'.repeat(4);
  const asset = {
    ...owned,
    id: SAMPLE_IDS.other,
    evidence_id: SAMPLE_IDS.fourth,
    storage_path: 'tenants/son-demo/evidence/ob-0001.jpeg',
    mime_type: 'image/jpeg',
    byte_size: 0,
    file_hash: digest,
  };

  it('accepts a lower-case SHA-256 digest and a zero byte size', () => {
    expect(EvidenceAsset.parse(asset).file_hash).toBe(digest);
  });

  it.each([
    ['an upper-case digest', { file_hash: digest.toUpperCase() }, ['file_hash']],
    ['a digest of 63 digits', { file_hash: digest.slice(1) }, ['file_hash']],
    ['a negative size', { byte_size: -1 }, ['byte_size']],
    ['an empty storage path', { storage_path: '' }, ['storage_path']],
  ])('refuses %s', (_label, change, paths) => {
    expect(issuePaths(EvidenceAsset, { ...asset, ...change })).toEqual(paths);
  });
});

describe('Extraction and SufficiencyCheck', () => {
  const base = {
    ...owned,
    id: SAMPLE_IDS.other,
    evidence_id: SAMPLE_IDS.fourth,
    source_health: SAMPLE_HEALTH,
  };

  it('keeps an extraction field map and turns an absent one into null', () => {
    const extraction = { ...base, parser: 'vision_ocr', confidence: 'medium' };
    expect(Extraction.parse(extraction)).toMatchObject({ extracted_text: null, fields: null });
    const fields = { folio: '1042', firmado: true };
    expect(Extraction.parse({ ...extraction, fields }).fields).toEqual(fields);
    expect(issuePaths(Extraction, { ...extraction, fields: 'folio' })).toEqual(['fields']);
  });

  it('defaults what is missing and the reasons to empty lists', () => {
    const check = { ...base, passed: false, confidence: 'low' };
    expect(SufficiencyCheck.parse(check)).toMatchObject({ missing: [], reasons: [] });
    expect(issuePaths(SufficiencyCheck, { ...check, passed: 'no' })).toEqual(['passed']);
  });
});

describe('VoiceCapture', () => {
  const capture = {
    ...owned,
    id: SAMPLE_IDS.other,
    submitted_by_person_id: SAMPLE_IDS.person,
    source_health: SAMPLE_HEALTH,
  };

  it('starts idle with every optional field null', () => {
    expect(VoiceCapture.parse(capture)).toMatchObject({
      state: 'idle',
      transcript: null,
      confidence: null,
      duration_seconds: null,
    });
  });

  it('accepts a fractional duration and refuses a negative one', () => {
    expect(VoiceCapture.parse({ ...capture, duration_seconds: 12.4 }).duration_seconds).toBe(12.4);
    expect(issuePaths(VoiceCapture, { ...capture, duration_seconds: -1 })).toEqual(['duration_seconds']);
  });
});
