import type { ActivationCredentials } from '../../services/activation/credentials';

/** The owner sign-in form of the Welcome surface. */
export interface ActivationForm {
  backendUrl: string;
  supabaseUrl: string;
  supabaseAnonKey: string;
  email: string;
  ownerName: string;
  companyName: string;
  positionTitle: string;
  password: string;
  tenantId: string;
}

export function initialActivationForm(
  credentials: ActivationCredentials,
  defaultTenantId: string,
): ActivationForm {
  return {
    backendUrl: credentials.backendUrl ?? '',
    supabaseUrl: credentials.supabaseUrl ?? '',
    supabaseAnonKey: credentials.supabaseAnonKey ?? '',
    email: credentials.authEmail ?? '',
    ownerName: '',
    companyName: '',
    positionTitle: 'Director General',
    password: '',
    tenantId: credentials.tenantId ?? defaultTenantId,
  };
}

/** Fills the still-empty connection fields from restored credentials; typed values stay. */
export function fillFromCredentials(
  form: ActivationForm,
  credentials: ActivationCredentials,
  defaultTenantId: string,
): ActivationForm {
  const keep = (typed: string, restored: string | null) => (typed ? typed : (restored ?? ''));
  return {
    ...form,
    backendUrl: keep(form.backendUrl, credentials.backendUrl),
    email: keep(form.email, credentials.authEmail),
    supabaseAnonKey: keep(form.supabaseAnonKey, credentials.supabaseAnonKey),
    supabaseUrl: keep(form.supabaseUrl, credentials.supabaseUrl),
    tenantId: keep(form.tenantId, credentials.tenantId ?? defaultTenantId),
  };
}

interface FieldSpec {
  field: keyof ActivationForm;
  label: string;
  type?: 'email' | 'password';
  autoComplete?: string;
  placeholder: string | null;
}

/** The nine fields in display order; a null placeholder is the default tenant's id. */
export const activationFields: readonly FieldSpec[] = [
  { field: 'backendUrl', label: 'Backend', placeholder: 'http://127.0.0.1:4177' },
  { field: 'supabaseUrl', label: 'Auth URL', placeholder: 'https://tu-proyecto.supabase.co' },
  { field: 'supabaseAnonKey', label: 'Public key', type: 'password', placeholder: 'anon / publishable' },
  {
    field: 'email',
    label: 'Email',
    type: 'email',
    autoComplete: 'email',
    placeholder: 'owner@empresa-demo.mx',
  },
  { field: 'ownerName', label: 'Owner', autoComplete: 'name', placeholder: 'Nombre del owner' },
  { field: 'companyName', label: 'Empresa', autoComplete: 'organization', placeholder: 'Nombre empresa' },
  { field: 'positionTitle', label: 'Puesto', placeholder: 'Director General' },
  {
    field: 'password',
    label: 'Password',
    type: 'password',
    autoComplete: 'current-password',
    placeholder: 'Password',
  },
  { field: 'tenantId', label: 'Tenant', placeholder: null },
];
