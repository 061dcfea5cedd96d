import type { FieldPointSummary } from '@solvane/contracts';
import { Clock3, FileCheck2, KeyRound, MapPin, ShieldCheck, type LucideIcon } from 'lucide-react';
import { initialRadiusOption, radiusOptions } from './pointSetup';

const configRows: readonly { icon: LucideIcon; title: string; text: string }[] = [
  { icon: KeyRound, title: 'Llave gerente', text: 'PIN o contraseña para editar puntos críticos' },
  { icon: MapPin, title: 'Coordenadas', text: 'Pegadas desde Google Maps o capturadas in situ' },
  { icon: ShieldCheck, title: 'Perímetro', text: 'Radio por punto: 80m, 320m, 1.5km o custom' },
  { icon: Clock3, title: 'Horario', text: 'Ventanas de registro por día, ruta o folio' },
  { icon: FileCheck2, title: 'Evidencia', text: 'Foto, nota, firma, remisión o checklist por evento' },
];

interface FieldConfigCardProps {
  point: FieldPointSummary;
}

/**
 * The manager's point configuration. The set-up fields are free and unbound: nothing reads what is
 * typed, and they start again from the registration point on the next visit.
 */
export function FieldConfigCard({ point }: FieldConfigCardProps) {
  return (
    <section className="mockup-card field-config-card">
      <span className="overline">CONFIGURACIÓN POR GERENCIA</span>
      <h2>Coordenadas y reglas del punto</h2>
      <div
        className="field-coordinate-setup"
        role="group"
        aria-label="Configurar coordenadas del punto de check"
      >
        <label>
          <span>Google Maps o lat,long</span>
          <input type="text" aria-label="Google Maps o lat,long" defaultValue={point.coordinate} />
        </label>
        <label>
          <span>Radio</span>
          <select aria-label="Radio perimetral" defaultValue={initialRadiusOption(point.radiusOption)}>
            {radiusOptions.map((option) => (
              <option key={option} value={option}>
                {option}
              </option>
            ))}
          </select>
        </label>
        <label>
          <span>Ventana</span>
          <input type="text" aria-label="Ventana de registro" defaultValue={point.window} />
        </label>
        <label>
          <span>Llave</span>
          <input type="text" aria-label="Llave gerente" defaultValue="Gerencia QRO" />
        </label>
        <p>
          El gerente pega una URL de Google Maps o una coordenada, define el radio y la ventana; el check
          compara la señal GPS del móvil contra esa regla.
        </p>
      </div>
      {configRows.map(({ icon: Icon, title, text }) => (
        <div key={title} className="field-config-row">
          <span className="field-config-icon" aria-hidden="true">
            <Icon size={16} strokeWidth={2.4} />
          </span>
          <strong>{title}</strong>
          <p>{text}</p>
        </div>
      ))}
    </section>
  );
}
