import { describe, expect, it } from 'vitest';
import { controlActionClass, isDangerAction, supervisionAlertPill, tomorrowInsight } from './workspaceMarks';

describe('Workspace marks', () => {
  it.each([
    ['Crear actividad', 'primary-button'],
    ['Crear para mañana', 'primary-button'],
    ['Solicitar autorización', 'primary-button'],
    ['Crear actividad de mañana', 'primary-button'],
    ['Actualizar Rex', 'secondary-button'],
    ['Actualizar Merlin/Rex', 'secondary-button'],
    ['crear en minúscula', 'secondary-button'],
    ['Desplegar todo', 'secondary-button'],
  ])('the control action %j is a %s', (text, expected) => {
    expect(controlActionClass(text)).toBe(expected);
  });

  it.each([
    ['Eliminar card', true],
    ['Editar card / folio', false],
    ['eliminar', false],
  ])('the work-card action %j is dangerous: %s', (text, expected) => {
    expect(isDangerAction(text)).toBe(expected);
  });

  it.each([
    ['Persona E', 'green', 'Muestra'],
    ['Persona H', 'green', 'Muestra'],
    ['Persona A', 'red', 'ERROR'],
    ['Persona G', 'red', 'ERROR'],
    ['persona e', 'red', 'ERROR'],
  ])('the supervision alert of %s is %s %s', (name, tone, text) => {
    expect(supervisionAlertPill(name)).toEqual({ tone, text });
  });

  it.each([
    [0, 'Persona A · Merlin ve 2 bloque(s) preparados para mañana.', 'cyan', 'SNAPSHOT'],
    [1, 'Persona A · Merlin ve 3 bloque(s) preparados para mañana.', 'cyan', 'SNAPSHOT'],
    [2, 'Persona A · Merlin ve 4 bloque(s) preparados para mañana.', 'amber', 'PENDIENTE'],
    [3, 'Persona A · Merlin ve 5 bloque(s) preparados para mañana.', 'cyan', 'SNAPSHOT'],
  ])('the tomorrow insight at position %i', (position, line, tone, text) => {
    expect(tomorrowInsight('Persona A', position)).toEqual({ line, pill: { tone, text } });
  });
});
