import { Clock3, Plus, Search } from 'lucide-react';
import { useState } from 'react';
import { filterHistory } from './commandCenterContent';

interface ChatHistoryPanelProps {
  onClose: () => void;
  onNewChat: () => void;
  onSelect: (prompt: string) => void;
}

/** The floating history panel: sample chats of the active project, searchable. */
export function ChatHistoryPanel({ onClose, onNewChat, onSelect }: ChatHistoryPanelProps) {
  const [search, setSearch] = useState('');
  const rows = filterHistory(search);
  return (
    <aside className="chat-history-panel" aria-label="Historial de chats">
      <header>
        <div>
          <small>Solvane</small>
          <h2>Historial</h2>
        </div>
        <button
          type="button"
          className="history-new-chat"
          onClick={() => {
            onNewChat();
            onClose();
          }}
        >
          <Plus size={14} aria-hidden="true" />
          Nuevo
        </button>
      </header>
      <label className="history-search">
        <Search size={16} aria-hidden="true" />
        <input
          aria-label="Buscar en tus chats"
          placeholder="Buscar operación..."
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
      </label>
      <small>Proyecto activo · snapshot local</small>
      {rows.map((row, index) => (
        <button
          key={row.title}
          type="button"
          className={index === 0 ? 'history-row active' : 'history-row'}
          onClick={() => {
            onSelect(row.prompt);
            onClose();
          }}
        >
          <strong>{row.title}</strong>
          <span>
            <Clock3 size={12} aria-hidden="true" />
            {`${row.scope} · ${row.time}`}
          </span>
        </button>
      ))}
      {rows.length === 0 && <p className="history-empty">Sin coincidencias en snapshot.</p>}
      <button type="button" className="history-close" onClick={onClose}>
        Cerrar historial
      </button>
    </aside>
  );
}
