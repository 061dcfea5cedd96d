import { Fingerprint } from 'lucide-react';
import { agentGrantSummary, agentPermissionList } from './gestorSummaries';

const grant = agentGrantSummary;

const outputs: readonly (readonly [string, string])[] = [
  ['Key-ref', grant.keyRef],
  ['MCP server', grant.mcpUrl],
  ['REST base', grant.restBase],
  ['Secret policy', grant.secretPolicy],
];

/** The access grant prepared for an external agent, by key reference and masked fingerprint only. */
export function AgentKeyCard() {
  return (
    <section className="api-connector-card agent-key-card" aria-label="AgentAccessGrant para agente externo">
      <div className="api-card-head">
        <div>
          <span className="overline">AGENTACCESSGRANT · KEY-REF</span>
          <h2>Control de agente externo</h2>
          <p>Grant preparado en snapshot: key-ref, fingerprint, scope y Human Gate. Secretos fuera de UI.</p>
        </div>
        <div className="agent-grant-state">
          <span className="state-pill amber">NO LIVE tenant</span>
          <span className="state-pill cyan">Human Gate</span>
        </div>
      </div>
      <div className="agent-grant-layout">
        <div className="agent-grant-request">
          <span>Solicitud activa</span>
          <strong>Dirección · reportes operativos</strong>
          <p>{`${grant.accessType} · ${grant.scopes}`}</p>
          <div className="agent-grant-fingerprint">
            <Fingerprint size={17} strokeWidth={2.5} aria-hidden="true" />
            <span>fingerprint</span>
            <span>wm_rdo_5b24...00b7</span>
          </div>
        </div>
        <div className="agent-grant-permissions" role="list" aria-label="Permisos del agente">
          {agentPermissionList.map((permission) => (
            <span key={permission} role="listitem">
              {permission}
            </span>
          ))}
        </div>
      </div>
      <div className="agent-key-output">
        {outputs.map(([caption, value]) => (
          <div key={caption}>
            <span>{caption}</span>
            <strong>{value}</strong>
          </div>
        ))}
      </div>
      <div className="agent-key-actions">
        <button type="button">Preparar grant</button>
        <button type="button" className="secondary-button">
          Copiar configuración CLI
        </button>
        <button type="button" className="secondary-button danger-lite">
          Revocar
        </button>
      </div>
    </section>
  );
}
