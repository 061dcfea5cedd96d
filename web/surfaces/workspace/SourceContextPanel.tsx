import type { IntroCard } from '@solvane/contracts';

interface SourceContextPanelProps {
  eyebrow: string;
  title: string;
  subtitle: string;
  cards: readonly IntroCard[];
}

/** What a tab is for, beside its intro cards. */
export function SourceContextPanel({ eyebrow, title, subtitle, cards }: SourceContextPanelProps) {
  return (
    <section className="source-context-panel">
      <div className="source-context-copy">
        <span>{eyebrow}</span>
        <h3>{title}</h3>
        <p>{subtitle}</p>
      </div>
      <div className="source-context-cards">
        {cards.map((card) => (
          <article key={card.title}>
            <strong>{card.title}</strong>
            <p>{card.text}</p>
          </article>
        ))}
      </div>
    </section>
  );
}
