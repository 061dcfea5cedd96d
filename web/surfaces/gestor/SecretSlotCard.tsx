import { KeyRound } from 'lucide-react';

const maskPlaceholder = '\u2022'.repeat(20);

/**
 * A slot the tenant would bring its own key into. The field is deliberately unbound: typed characters
 * show masked and are never read, kept, validated or sent, so they vanish with the surface.
 */
export function SecretSlotCard({ title, helper }: { title: string; helper: string }) {
  return (
    <label className="secret-slot-card">
      <KeyRound size={18} aria-hidden="true" />
      <span>{title}</span>
      <input type="password" aria-label={title} placeholder={maskPlaceholder} autoComplete="off" />
      <small>{helper}</small>
    </label>
  );
}
