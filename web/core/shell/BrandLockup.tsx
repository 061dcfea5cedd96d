import { LogoMark } from './LogoMark';

export function BrandLockup() {
  return (
    <div className="brand-lockup">
      <LogoMark className="brand-mark" />
      <div className="brand-copy">
        <strong>Solvane</strong>
        <span>Workspace Command Surface</span>
      </div>
    </div>
  );
}
