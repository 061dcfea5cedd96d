import './welcome.css';

/** Placeholder until the surface is built: the content area stays empty, its stylesheet is ready. */
export function WelcomeSurface() {
  return null;
}
