import type { PilotTenant } from '../../services/tenants/pilotTenants';

interface TenantControlProps {
  tenants: readonly PilotTenant[];
  selected: PilotTenant;
  onSelect: (key: string) => void;
}

/** The pilot tenant drop-down in the top bar, with the selected tenant's source state. */
export function TenantControl({ tenants, selected, onSelect }: TenantControlProps) {
  return (
    <div className="tenant-control pilot-tenant-control">
      <span>Tenant piloto</span>
      <select
        aria-label="Tenant piloto"
        value={selected.key}
        onChange={(event) => onSelect(event.target.value)}
      >
        {tenants.map((tenant, index) => (
          // Two local projects may share a key; the position keeps React's keys unique.
          <option key={`${index}-${tenant.key}`} value={tenant.key}>
            {tenant.name}
          </option>
        ))}
      </select>
      <strong>{selected.sourceState.toUpperCase()}</strong>
    </div>
  );
}
