import { useCallback, useState } from 'react';
import {
  createLocalProject,
  listPilotTenants,
  loadPilotSelection,
  selectPilotTenant,
  type PilotSelection,
  type PilotTenant,
} from '../../services/tenants/pilotTenants';

export interface PilotTenantsState {
  tenants: PilotTenant[];
  selection: PilotSelection;
  selectTenant: (key: string) => void;
  newProjectName: string;
  setNewProjectName: (name: string) => void;
  /** Creates and selects a project named by the field; a blank field does nothing. */
  addProject: () => void;
}

/** The shell's pilot tenants: the list, the stored selection and the new-project field. */
export function usePilotTenants(): PilotTenantsState {
  const [tenants, setTenants] = useState(listPilotTenants);
  const [selection, setSelection] = useState(loadPilotSelection);
  const [newProjectName, setNewProjectName] = useState('');

  const selectTenant = useCallback((key: string) => setSelection(selectPilotTenant(key)), []);

  const addProject = useCallback(() => {
    if (!newProjectName.trim()) return;
    setSelection(createLocalProject(newProjectName));
    setTenants(listPilotTenants());
    setNewProjectName('');
  }, [newProjectName]);

  return { tenants, selection, selectTenant, newProjectName, setNewProjectName, addProject };
}
