import { Plus } from 'lucide-react';
import type { FormEvent } from 'react';

interface ProjectAddFormProps {
  name: string;
  onNameChange: (name: string) => void;
  onSubmit: () => void;
}

/** The side rail's form that creates and selects a local project. */
export function ProjectAddForm({ name, onNameChange, onSubmit }: ProjectAddFormProps) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit();
  };
  return (
    <form className="project-add-form" onSubmit={submit}>
      <input
        aria-label="Nuevo proyecto"
        placeholder="Nuevo proyecto"
        value={name}
        onChange={(event) => onNameChange(event.target.value)}
      />
      <button type="submit" aria-label="Agregar proyecto">
        <Plus size={16} aria-hidden="true" />
      </button>
    </form>
  );
}
