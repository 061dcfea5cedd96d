// The pilot tenant the frame names until the tenant registry is wired in: the default built-in
// tenant, so the frame's `data-pilot-tenant` and the status title already read what a fresh install
// shows. Replaced by the registry's current selection.
export const placeholderPilot = { key: 'orlind', name: 'Orlind' } as const;
