import { themeWords, type ShellTheme } from './theme';

interface ThemeSwitchProps {
  theme: ShellTheme;
  onToggle: () => void;
}

/** Day/night switch: the knob sits left in day and right in night (placed by the stylesheet). */
export function ThemeSwitch({ theme, onToggle }: ThemeSwitchProps) {
  return (
    <button type="button" className="mode-toggle" aria-label="Cambiar tema" onClick={onToggle}>
      <span className="mode-track" aria-hidden="true">
        <span className="mode-knob" />
      </span>
      <span className="mode-word">{themeWords[theme]}</span>
    </button>
  );
}
