import type { Signal } from "@preact/signals";
import { useEffect, useRef } from "preact/hooks";
import { dialogHint, dialogTitle, fieldsOf, type FieldName } from "./dialog-modes";
import type { DataProtection } from "./data-protection";
import { useFrameAfterFirstPaint } from "./frame-after-first-paint";
import "./protection.css";

/** The data-protection dialog over the whole window, above every other dialog. */
export function ProtectionDialog({ protection }: { protection: DataProtection }) {
  const { cells } = protection;
  const mode = cells.protectionDialogMode.value;
  const form = useRef<HTMLFormElement>(null);
  const focusRequests = cells.focusRequests.value;
  const blurred = useFrameAfterFirstPaint();

  useEffect(() => {
    if (focusRequests === 0) return;
    form.current?.querySelector("input")?.focus({ preventScroll: true });
  }, [focusRequests]);

  if (mode === null) return null;
  const strings = protection.strings.value;
  const texts = protection.texts.value;
  const context = {
    strings,
    texts,
    hasPrivateData: cells.hasPrivateData.value,
    windowsTarget: cells.windowsUnlockTarget.value,
  };
  return (
    <div class={blurred ? "security-dialog-overlay blurred" : "security-dialog-overlay"}>
      <div
        class="modal-content security-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="security_dialog_title"
        aria-describedby="security_dialog_hint"
      >
        <form
          ref={form}
          onSubmit={(event) => {
            event.preventDefault();
            void protection.dialog.submitDataProtectionDialog();
          }}
        >
          <header class="security-dialog-header">
            <span class="security-dialog-icon" aria-hidden="true">
              🔐
            </span>
            <h2 id="security_dialog_title">{dialogTitle(mode, context)}</h2>
            <p id="security_dialog_hint" class="muted">
              {dialogHint(mode, context)}
            </p>
          </header>
          {mode === "offer" ? (
            <OfferBody protection={protection} />
          ) : mode === "recovery-display" ? (
            <RecoveryDisplayBody protection={protection} />
          ) : mode === "fatal" ? (
            <FatalBody protection={protection} />
          ) : (
            <FormBody protection={protection} />
          )}
        </form>
      </div>
    </div>
  );
}

type BodyProps = { protection: DataProtection };

function ErrorLine({ protection }: BodyProps) {
  const error = protection.cells.protectionError.value;
  return error === "" ? null : (
    <p class="security-error" role="alert">
      {error}
    </p>
  );
}

function OfferBody({ protection }: BodyProps) {
  const { cells, dialog } = protection;
  const strings = protection.strings.value;
  const busy = cells.protectionBusy.value;
  return (
    <>
      <p class="security-note">
        <strong>{strings.protectNow}</strong> {strings.setupHint}
      </p>
      <ErrorLine protection={protection} />
      <div class="security-dialog-actions">
        <button
          type="button"
          class="settings-btn"
          disabled={busy}
          onClick={() => void dialog.dismissSecurityOffer()}
        >
          {strings.later}
        </button>
        <button type="button" class="btn-send" disabled={busy} onClick={dialog.openSetupFromOffer}>
          {strings.protectNow}
        </button>
      </div>
    </>
  );
}

function RecoveryDisplayBody({ protection }: BodyProps) {
  const { cells, dialog } = protection;
  const texts = protection.texts.value;
  const strings = protection.strings.value;
  return (
    <>
      <div class="recovery-key-card">
        <code class="recovery-key-text">{cells.shownRecoveryKey.value}</code>
        <button type="button" class="settings-btn" onClick={dialog.saveRecoveryKeyFile}>
          {texts.saveKeyFile}
        </button>
      </div>
      <label class="security-checkbox">
        <input
          type="checkbox"
          checked={cells.recoveryKeySaved.value}
          onChange={(event) => {
            cells.recoveryKeySaved.value = event.currentTarget.checked;
          }}
        />
        {texts.keySavedCheckbox}
      </label>
      <div class="security-dialog-actions">
        <button
          type="button"
          class="btn-send"
          disabled={!cells.recoveryKeySaved.value}
          onClick={dialog.confirmRecoveryKeySaved}
        >
          {strings.continue}
        </button>
      </div>
    </>
  );
}

function FatalBody({ protection }: BodyProps) {
  return (
    <>
      <p class="security-error security-fatal-text" role="alert">
        {protection.cells.protectionError.value}
      </p>
      <div class="security-dialog-actions">
        <button type="button" class="btn-send" onClick={protection.dialog.exitFromProtectionDialog}>
          {protection.strings.value.exit}
        </button>
      </div>
    </>
  );
}

function FormBody({ protection }: BodyProps) {
  const { cells, dialog } = protection;
  const mode = cells.protectionDialogMode.value ?? "unlock";
  const strings = protection.strings.value;
  const texts = protection.texts.value;
  const busy = cells.protectionBusy.value;
  const shown = cells.showProtectionPasswords.value;
  const isNewPassword = mode === "setup" || mode === "backup-export" || mode === "file-export";
  const firstField: FieldSpec =
    mode === "recover"
      ? {
          label: texts.recoveryKeyLabel,
          cell: cells.protectionPassword,
          autocomplete: "off",
          max: 80,
        }
      : mode === "change"
        ? {
            label: strings.currentPassword,
            cell: cells.protectionPassword,
            autocomplete: "current-password",
          }
        : {
            label: strings.password,
            cell: cells.protectionPassword,
            autocomplete: isNewPassword ? "new-password" : "current-password",
          };
  const specs: Record<FieldName, FieldSpec> = {
    password: firstField,
    newPassword: {
      label: strings.newPassword,
      cell: cells.protectionNewPassword,
      autocomplete: "new-password",
    },
    confirmPassword: {
      label: strings.confirmPassword,
      cell: cells.protectionConfirmPassword,
      autocomplete: "new-password",
    },
  };
  return (
    <>
      {fieldsOf(mode).map((name) => (
        <PasswordField
          key={name}
          id={`security_${name}`}
          spec={specs[name]}
          shown={shown}
          busy={busy}
        />
      ))}
      <button
        type="button"
        class="settings-btn security-toggle"
        aria-pressed={shown}
        disabled={busy}
        onClick={() => {
          cells.showProtectionPasswords.value = !shown;
        }}
      >
        {shown ? strings.hide : strings.show}
      </button>
      <ErrorLine protection={protection} />
      {busy && (
        <p class="security-working" role="status">
          ⏳ {strings.working}
        </p>
      )}
      <div class="security-dialog-actions">
        {mode === "unlock" ? (
          <>
            <button
              type="button"
              class="settings-btn"
              disabled={busy}
              onClick={dialog.exitFromProtectionDialog}
            >
              {strings.exit}
            </button>
            {!cells.requiresMigration.value && (
              <button
                type="button"
                class="settings-btn"
                disabled={busy}
                onClick={dialog.openRecoveryFromUnlock}
              >
                {texts.useRecoveryKey}
              </button>
            )}
            {cells.windowsUnlockMode.value === "hello" && (
              <button
                type="button"
                class="settings-btn"
                disabled={busy}
                onClick={() => void dialog.unlockWithWindows()}
              >
                Windows Hello
              </button>
            )}
          </>
        ) : (
          <button
            type="button"
            class="settings-btn"
            disabled={busy}
            onClick={dialog.cancelProtectionDialog}
          >
            {strings.cancel}
          </button>
        )}
        <button type="submit" class="btn-send" disabled={busy}>
          {mode === "disable" ? strings.disable : strings.continue}
        </button>
      </div>
    </>
  );
}

interface FieldSpec {
  label: string;
  cell: Signal<string>;
  autocomplete: string;
  max?: number;
}

function PasswordField(props: { id: string; spec: FieldSpec; shown: boolean; busy: boolean }) {
  const { id, spec, shown, busy } = props;
  return (
    <div class="form-group security-field">
      <label for={id}>{spec.label}</label>
      <input
        id={id}
        type={shown ? "text" : "password"}
        autocomplete={spec.autocomplete}
        maxLength={spec.max ?? 256}
        spellcheck={false}
        disabled={busy}
        value={spec.cell.value}
        onInput={(event) => {
          spec.cell.value = event.currentTarget.value;
        }}
      />
    </div>
  );
}
