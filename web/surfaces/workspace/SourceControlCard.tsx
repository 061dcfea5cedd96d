import { SourceFilterCard } from './SourceFilterCard';
import { controlActionClass } from './workspaceMarks';

interface SourceControlCardProps {
  title: string;
  kicker: string;
  actions: readonly string[];
  date?: string;
}

/** The head of every Workspace panel: title, kicker, the tab's action buttons (inert) and the filters. */
export function SourceControlCard({ title, kicker, actions, date }: SourceControlCardProps) {
  return (
    <section className="source-control-card">
      <div>
        <h2>{title}</h2>
        <p>{kicker}</p>
      </div>
      <div className="source-actions">
        {actions.map((action) => (
          <button key={action} type="button" className={controlActionClass(action)}>
            {action}
          </button>
        ))}
      </div>
      <SourceFilterCard date={date} />
    </section>
  );
}
