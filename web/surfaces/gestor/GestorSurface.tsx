import { managerContent } from '@solvane/contracts';
import { SlidersHorizontal, Sparkles } from 'lucide-react';
import { ModuleBar } from '../../core/ui/ModuleBar';
import { SourceHealthStrip } from '../../core/ui/SourceHealthStrip';
import { surfaceStatuses } from '../../core/ui/surfaceStatus';
import { AgentKeyCard } from './AgentKeyCard';
import { DecisionCorePanel } from './DecisionCorePanel';
import { SecretSlotCard } from './SecretSlotCard';
import './gestor.css';

/** The governance console of the tenant's capabilities; every control here is a mock-up without action. */
export function GestorSurface() {
  return (
    <section className="page-surface manager-surface mockup-page">
      <ModuleBar
        icon={SlidersHorizontal}
        context="Capacidades"
        label="Gestor"
        chips={managerContent.chips}
        actions={
          <>
            <button type="button" className="secondary-button">
              Auditar slots
            </button>
            <button type="button" className="primary-button">
              <Sparkles size={15} aria-hidden="true" />
              Crear capacidad
            </button>
          </>
        }
      />
      <SourceHealthStrip status={surfaceStatuses.manager} />
      <AgentKeyCard />
      <DecisionCorePanel />
      <div className="secret-slot-grid">
        {managerContent.secretSlots.map((slot) => (
          <SecretSlotCard key={slot.title} title={slot.title} helper={slot.helper} />
        ))}
      </div>
      <section className="mockup-card manager-hero">
        <div>
          <span className="state-pill cyan">Gobernanza</span>
          <h2>
            Solvane puede conectar fuentes y crear capacidades, pero las acciones sensibles quedan
            controladas.
          </h2>
        </div>
        <button type="button" className="primary-button">
          <Sparkles size={16} aria-hidden="true" />
          Crear capacidad
        </button>
      </section>
    </section>
  );
}
