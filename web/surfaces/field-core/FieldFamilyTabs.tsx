import type { FieldFamilyCard } from '@solvane/contracts';

interface FieldFamilyTabsProps {
  families: readonly FieldFamilyCard[];
  active: FieldFamilyCard;
  onSelect: (family: FieldFamilyCard) => void;
}

/** One tab per field family; the active one is marked for styling and for assistive technology. */
export function FieldFamilyTabs({ families, active, onSelect }: FieldFamilyTabsProps) {
  return (
    <div className="field-family-tabs" role="tablist" aria-label="Aplicaciones Field Core">
      {families.map((family) => {
        const selected = family.key === active.key;
        return (
          <button
            key={family.key}
            type="button"
            role="tab"
            aria-selected={selected}
            className={selected ? 'active' : undefined}
            onClick={() => onSelect(family)}
          >
            <strong>{family.label}</strong>
            <span>{family.detail}</span>
          </button>
        );
      })}
    </div>
  );
}
