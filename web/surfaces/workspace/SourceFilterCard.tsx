import { defaultFilterDate } from './workspaceMarks';

interface SourceFilterCardProps {
  date?: string;
}

/** Person, date and view filters. They can be changed, but nothing reads them yet: no panel is filtered. */
export function SourceFilterCard({ date = defaultFilterDate }: SourceFilterCardProps) {
  return (
    <div className="source-filter-card">
      <label>
        Persona
        <select>
          <option>Global</option>
          <option>Persona A</option>
          <option>Persona H</option>
          <option>Persona C</option>
        </select>
      </label>
      <label>
        Fecha
        <input type="text" readOnly value={date} />
      </label>
      <label>
        Vista
        <select>
          <option>Mini tableros</option>
          <option>Cards originales</option>
        </select>
      </label>
      <button type="button" className="secondary-button">
        Aplicar
      </button>
    </div>
  );
}
