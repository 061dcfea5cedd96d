import {
  fieldFamilyCards,
  fixtureSnapshot,
  sampleFieldEventsFor,
  type FieldFamilyCard,
} from '@solvane/contracts';
import { KeyRound, MapPin } from 'lucide-react';
import { useState } from 'react';
import { ModuleBar } from '../../core/ui/ModuleBar';
import { SourceHealthStrip } from '../../core/ui/SourceHealthStrip';
import { surfaceStatuses } from '../../core/ui/surfaceStatus';
import { FieldApplicationsCard } from './FieldApplicationsCard';
import { FieldConfigCard } from './FieldConfigCard';
import { FieldEventRow } from './FieldEventRow';
import { FieldFamilyTabs } from './FieldFamilyTabs';
import { FieldMapCard } from './FieldMapCard';
import './field-core.css';

const shortLabels = fieldFamilyCards.map((family) => family.shortLabel);
const firstFamily = fieldFamilyCards[0] as FieldFamilyCard;
const point = fixtureSnapshot.field;

/**
 * The tenant's field operation as four families. Choosing a family is the only behaviour: the brief,
 * rules, mobile action, sample events and active template follow it, while the registration point,
 * its map and its configuration stay the same. Every visit starts on the first family.
 */
export function FieldCoreSurface() {
  const [family, setFamily] = useState<FieldFamilyCard>(firstFamily);
  const [firstValue, firstLabel, secondValue, secondLabel] = family.metrics;

  return (
    <section className="page-surface field-core-surface mockup-page">
      <ModuleBar
        label="Field Core"
        context="Operación con campo"
        icon={MapPin}
        chips={shortLabels}
        actions={
          <>
            <button type="button" className="secondary-button">
              Importar punto
            </button>
            <button type="button" className="primary-button">
              <KeyRound size={15} aria-hidden="true" />
              Configurar llaves
            </button>
          </>
        }
      />
      <SourceHealthStrip status={surfaceStatuses.field} />
      <FieldFamilyTabs families={fieldFamilyCards} active={family} onSelect={setFamily} />

      <section className="field-family-brief">
        <div>
          <span className="overline">{`FAMILIA ACTIVA · ${family.label}`}</span>
          <h2>{family.summary}</h2>
          <p>{family.trigger}</p>
        </div>
        <div className="field-metrics">
          <article className="field-metric">
            <strong>{firstValue}</strong>
            <span>{firstLabel}</span>
          </article>
          <article className="field-metric">
            <strong>{secondValue}</strong>
            <span>{secondLabel}</span>
          </article>
          <article className="field-metric">
            <strong>320m</strong>
            <span>Radio perimetral base</span>
          </article>
          <article className="field-metric">
            <strong>99.2%</strong>
            <span>Outbox sincronizado</span>
          </article>
        </div>
      </section>

      <section className="field-family-operating-rail" aria-label="Reglas operativas de la familia activa">
        <article>
          <span>Contrato</span>
          <strong>{family.contractId}</strong>
        </article>
        <article>
          <span>Acción móvil</span>
          <strong>{family.mobile}</strong>
        </article>
        <article>
          <span>Regla de punto</span>
          <strong>{family.trigger}</strong>
        </article>
        <article>
          <span>Salida esperada</span>
          <strong>Señal trazable con hora, usuario, punto, precisión y outbox.</strong>
        </article>
      </section>

      <div className="field-command-grid">
        <FieldMapCard point={point} />
        <section className="mockup-card field-mobile-card">
          <span className="overline">SOLVANE MOBILE · ACCIÓN DE CAMPO</span>
          <h2>{`Acción móvil · ${family.shortLabel}`}</h2>
          <p>{family.mobile}</p>
          <div className="mobile-action-preview">
            <button type="button" className={`mobile-check-button ${family.accent}`}>
              <MapPin size={18} aria-hidden="true" />
              Mandar señal de ubicación
            </button>
            <span>Payload visible</span>
            <p>lat, long, precisión, hora, usuario, punto, folio y outbox id</p>
          </div>
        </section>
      </div>

      <div className="field-operation-grid">
        <section className="mockup-card field-events-card">
          <div className="field-card-head">
            <div>
              <span className="overline">FIELD CORE · EVENTOS</span>
              <h2>Eventos operativos recientes</h2>
              <p>Check-in, llegada, salida, parada, incidencia y evidencia con fuente.</p>
            </div>
            <button type="button" className="primary-button">
              Crear punto
            </button>
          </div>
          <div className="field-event-list">
            {sampleFieldEventsFor(family).map((event) => (
              <FieldEventRow key={`${event.actor}-${event.time}`} event={event} />
            ))}
          </div>
        </section>
        <FieldConfigCard point={point} />
      </div>

      <FieldApplicationsCard activeKey={family.key} />
    </section>
  );
}
