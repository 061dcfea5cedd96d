export type ShellTheme = 'day' | 'night';

export const themeWords: Readonly<Record<ShellTheme, string>> = { day: 'Day', night: 'Night' };

export function otherTheme(theme: ShellTheme): ShellTheme {
  return theme === 'day' ? 'night' : 'day';
}
