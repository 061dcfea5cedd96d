import type { FieldPointSummary } from '@solvane/contracts';
import { FieldSignalChip } from './FieldSignalChip';

interface FieldMapCardProps {
  point: FieldPointSummary;
}

/** The registration point on a map drawn with styles only; it is the same for every family. */
export function FieldMapCard({ point }: FieldMapCardProps) {
  return (
    <section className="mockup-card field-map-card">
      <div className="field-card-head">
        <div>
          <span className="overline">REALIDAD DE CAMPO · MAPA MVP</span>
          <h2>Puntos, perímetros y ruta del día</h2>
        </div>
        <button type="button" className="secondary-button">
          Abrir en Google Maps
        </button>
      </div>
      <div className="field-map-visual" role="group" aria-label="Mapa operativo simulado">
        <span className="route-line" />
        <span className="map-grid-label north">NORTE</span>
        <span className="map-grid-label window">{point.window}</span>
        <span className="map-zone qro">QRO</span>
        <span className="map-zone client">Cliente</span>
        <span className="map-zone depot">Patio</span>
        <span className="map-pulse" />
      </div>
      <div className="field-map-footer">
        <FieldSignalChip caption="Coordenada base" value={point.coordinate} />
        <FieldSignalChip caption="Perímetro" value={point.radius} />
        <FieldSignalChip caption="Ventana" value={point.window} />
      </div>
    </section>
  );
}
