import { KeyRound, Rocket } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useShell } from '../../core/shell/shellContext';
import { ModuleBar } from '../../core/ui/ModuleBar';
import { SourceHealthStrip } from '../../core/ui/SourceHealthStrip';
import {
  clearOwnerSession,
  hydrateActivationCredentials,
  readActivationCredentials,
} from '../../services/activation/credentials';
import { signInOwner, signUpOwner } from '../../services/activation/ownerAuth';
import { claimOwnerTenant, type OwnerClaimResult } from '../../services/activation/ownerClaim';
import {
  activationFixture,
  readActivationSession,
  startActivationSession,
  type ActivationRead,
} from '../../services/backend/activationSession';
import { surfaceStatuses } from '../../services/backend/surfaceStatus';
import { ActivationAuthCard } from './ActivationAuthCard';
import { fillFromCredentials, initialActivationForm, type ActivationForm } from './activationForm';
import { ActivationCards, ActivationHero, ActivationStageRail } from './ActivationOverview';
import './welcome.css';

export interface WelcomeSurfaceProps {
  /** The selected pilot tenant's id: the sign-in form's tenant unless one is stored or typed. */
  defaultTenantId: string;
  onOpenChat: (text: string) => void;
  onOpenManager: () => void;
  onOpenWorkspace: () => void;
}

const builtInRead: ActivationRead = { data: activationFixture, status: surfaceStatuses.activation };

function messageOf(fault: unknown, fallback: string): string {
  return fault instanceof Error && fault.message ? fault.message : fallback;
}

function claimWord(claim: OwnerClaimResult): string {
  return claim.createdTenant ? 'creado' : 'vinculado';
}

/**
 * The first screen: the owner signs in or up, claims the tenant, and follows its nine onboarding
 * stages, fed by the backend's activation session or, without one, by the built-in answer.
 */
export function WelcomeSurface({
  defaultTenantId,
  onOpenChat,
  onOpenManager,
  onOpenWorkspace,
}: WelcomeSurfaceProps) {
  const [activation, setActivation] = useState<ActivationRead>(builtInRead);
  const [starting, setStarting] = useState(false);
  const [signingIn, setSigningIn] = useState(false);
  const [credentials, setCredentials] = useState(readActivationCredentials);
  const [form, setForm] = useState(() => initialActivationForm(credentials, defaultTenantId));
  const [message, setMessage] = useState<string | null>(null);
  const [seenDefault, setSeenDefault] = useState(defaultTenantId);
  // Answers that arrive after the surface has closed are dropped.
  const open = useRef(true);

  // A new default tenant fills an empty tenant field; a typed one stays.
  if (seenDefault !== defaultTenantId) {
    setSeenDefault(defaultTenantId);
    setForm((was) => (was.tenantId ? was : { ...was, tenantId: defaultTenantId }));
  }

  useEffect(() => {
    open.current = true;
    return () => {
      open.current = false;
    };
  }, []);

  // Restore the credentials the secret store still holds, then read the session they open.
  useEffect(() => {
    let current = true;
    void hydrateActivationCredentials().then(async (restored) => {
      if (!current) return;
      setCredentials(restored);
      setForm((was) => fillFromCredentials(was, restored, defaultTenantId));
      if (!restored.backendUrl || !restored.hasAuthToken) return;
      const read = await readActivationSession();
      if (current) setActivation(read);
    });
    return () => {
      current = false;
    };
  }, [defaultTenantId]);

  useEffect(() => {
    let current = true;
    void readActivationSession().then((read) => {
      if (current) setActivation(read);
    });
    return () => {
      current = false;
    };
  }, []);

  const showSession = async () => {
    const read = await readActivationSession();
    if (open.current) setActivation(read);
  };

  const start = async () => {
    setStarting(true);
    setActivation((was) => ({ ...was, status: surfaceStatuses.activation }));
    const read = await startActivationSession();
    if (!open.current) return;
    setActivation(read);
    setStarting(false);
  };

  const claimWithForm = () =>
    claimOwnerTenant({
      backendUrl: form.backendUrl,
      companyName: form.companyName,
      ownerName: form.ownerName,
      positionTitle: form.positionTitle,
    });

  const settle = (text: string) => {
    setForm((was) => ({ ...was, password: '' }));
    setCredentials(readActivationCredentials());
    setMessage(text);
  };

  // Whatever happened, the token pill shows what is stored now (a sign-in whose claim failed keeps
  // its credentials).
  const fail = (fault: unknown, fallback: string) => {
    setCredentials(readActivationCredentials());
    setMessage(messageOf(fault, fallback));
  };

  const signIn = async () => {
    setSigningIn(true);
    setMessage(null);
    try {
      const signedIn = await signInOwner({ ...form });
      const claim = form.companyName.trim() && form.ownerName.trim() ? await claimWithForm() : null;
      settle(
        claim ? `${signedIn.email} conectado · tenant ${claimWord(claim)}` : `${signedIn.email} conectado`,
      );
      await showSession();
    } catch (fault) {
      if (open.current) fail(fault, 'auth_failed');
    } finally {
      if (open.current) setSigningIn(false);
    }
  };

  const signUp = async () => {
    setSigningIn(true);
    setMessage(null);
    try {
      const signedUp = await signUpOwner({ ...form });
      const claim = signedUp.hasSession ? await claimWithForm() : null;
      settle(
        claim
          ? `${signedUp.email} creado · tenant ${claimWord(claim)}`
          : `${signedUp.email} creado; confirma email`,
      );
      if (signedUp.hasSession) await showSession();
    } catch (fault) {
      if (open.current) fail(fault, 'signup_failed');
    } finally {
      if (open.current) setSigningIn(false);
    }
  };

  const clear = async () => {
    await clearOwnerSession();
    if (!open.current) return;
    setCredentials(readActivationCredentials());
    setMessage('Sesion local limpia');
  };

  const edit = (field: keyof ActivationForm, value: string) => setForm((was) => ({ ...was, [field]: value }));

  return (
    <section
      className="page-surface welcome-activation-surface mockup-page"
      aria-label="Welcome Activation Solvane"
    >
      <ModuleBar
        label="Welcome Zevizarod"
        context="Activacion tenant"
        icon={Rocket}
        chips={['Owner', 'Contexto', 'Memoria', 'Human Gate']}
        actions={
          <>
            <button type="button" className="secondary-button" onClick={onOpenManager}>
              <KeyRound size={16} aria-hidden="true" />
              Llaves
            </button>
            <button type="button" className="primary-button" disabled={starting} onClick={() => void start()}>
              <Rocket size={16} aria-hidden="true" />
              {starting ? 'Activando' : 'Continuar'}
            </button>
          </>
        }
      />
      <SourceHealthStrip status={activation.status} />
      <ActivationAuthCard
        form={form}
        defaultTenantId={defaultTenantId}
        credentials={credentials}
        message={message}
        signingIn={signingIn}
        onChange={edit}
        onSignIn={() => void signIn()}
        onSignUp={() => void signUp()}
        onClear={() => void clear()}
      />
      <ActivationHero response={activation.data} onOpenChat={onOpenChat} onOpenWorkspace={onOpenWorkspace} />
      <ActivationStageRail response={activation.data} />
      <ActivationCards response={activation.data} />
    </section>
  );
}

/** The surface as the shell shows it: its inputs come from the shell's shared state. */
export function ShellWelcomeSurface() {
  const shell = useShell();
  const { navigate, setDraft } = shell;
  return (
    <WelcomeSurface
      defaultTenantId={shell.selection.tenantId}
      onOpenChat={(text) => {
        setDraft(text);
        navigate('chat');
      }}
      onOpenManager={() => navigate('manager')}
      onOpenWorkspace={() => navigate('workspace')}
    />
  );
}
