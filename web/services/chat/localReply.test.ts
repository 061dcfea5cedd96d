import { describe, expect, it } from 'vitest';
import { localReply } from './localReply';

const riskText =
  'Veo tres focos desde fixture: No hay base para sancion automatica; existe una brecha operativa revisable. La acción más urgente es pedir evidencia final antes del cierre.';
const reportText =
  'Visita 1042 completada con evidencia suficiente. El dia va bajo plan. Queda trazado en Bitácora como borrador de Solvane con source health snapshot.';

describe('localReply', () => {
  it.each([
    ['Analiza riesgos del día', 'Riesgos'],
    ['Baja esto a plan de trabajo', 'Plan de trabajo'],
    ['Prepara reporte ejecutivo', 'Reporte'],
    ['Qué decisiones debo tomar', 'Coordinación'],
    ['/handoff', 'Coordinación'],
    ['QUÉ HAGO MAÑANA', 'Plan de trabajo'],
    ['para manana', 'Plan de trabajo'],
    ['hay un riesgo en el plan', 'Plan de trabajo'],
    ['un BLOQUEO en ruta', 'Riesgos'],
    ['Alerta de check-in', 'Riesgos'],
    ['un informe y un riesgo', 'Riesgos'],
    ['Informe semanal', 'Reporte'],
    ['', 'Coordinación'],
    // Accents are not folded: "análisis" is not "plan", and "riésgo" is not "riesgo".
    ['riésgo', 'Coordinación'],
  ])('%j → %s', (request, context) => {
    expect(localReply(request).context).toBe(context);
  });

  it('builds the risk and report texts from the demo fixtures', () => {
    expect(localReply('riesgo').text).toBe(riskText);
    expect(localReply('reporte').text).toBe(reportText);
  });
});
