import { ShieldCheck, UsersRound } from 'lucide-react';
import type { FormEvent } from 'react';
import type { ActivationCredentials } from '../../services/activation/credentials';
import { activationFields, type ActivationForm } from './activationForm';

interface ActivationAuthCardProps {
  form: ActivationForm;
  defaultTenantId: string;
  credentials: ActivationCredentials;
  message: string | null;
  signingIn: boolean;
  onChange: (field: keyof ActivationForm, value: string) => void;
  onSignIn: () => void;
  onSignUp: () => void;
  onClear: () => void;
}

/** The owner's sign-in card: nine fields, the outcome message and the three actions. */
export function ActivationAuthCard(props: ActivationAuthCardProps) {
  const { form, credentials, signingIn } = props;
  const submit = (event: FormEvent) => {
    event.preventDefault();
    props.onSignIn();
  };
  return (
    <form className="mockup-card activation-auth-card" onSubmit={submit}>
      <div className="mockup-card-header">
        <div>
          <span className="overline">Acceso owner</span>
          <h2>Acceso seguro para activar Solvane</h2>
        </div>
        {credentials.hasAuthToken ? (
          <span className="state-pill green">Token local</span>
        ) : (
          <span className="state-pill amber">Token pendiente</span>
        )}
      </div>
      <div className="activation-field-grid">
        {activationFields.map(({ field, label, type, autoComplete, placeholder }) => (
          <label key={field}>
            {label}
            <input
              type={type ?? 'text'}
              autoComplete={autoComplete}
              placeholder={placeholder ?? props.defaultTenantId}
              value={form[field]}
              onChange={(event) => props.onChange(field, event.target.value)}
            />
          </label>
        ))}
      </div>
      <div className="activation-action-row">
        <p role="status">
          {props.message ??
            'Puedes entrar con owner real o continuar en modo local controlado para probar la app.'}
        </p>
        <button type="button" className="secondary-button" onClick={props.onClear}>
          Limpiar
        </button>
        <button type="button" className="secondary-button" disabled={signingIn} onClick={props.onSignUp}>
          <UsersRound size={16} aria-hidden="true" />
          Crear owner
        </button>
        <button type="submit" className="primary-button" disabled={signingIn}>
          <ShieldCheck size={16} aria-hidden="true" />
          {signingIn ? 'Validando' : 'Entrar'}
        </button>
      </div>
    </form>
  );
}
