import type { DataProtection } from "./data-protection";

const AUTO_LOCK_CHOICES = [0, 5, 15, 30, 60] as const;

/**
 * The security section's controls under its heading: the status card, the password buttons, and
 * while protected the inactivity lock, the lock button and the Windows card.
 */
export function SecuritySection({ protection }: { protection: DataProtection }) {
  const { cells, dialog, autoLock } = protection;
  const strings = protection.strings.value;
  const texts = protection.texts.value;
  const isProtected = cells.isDataProtected.value;
  const algorithm = cells.protectionAlgorithm.value;
  return (
    <>
      <div class={isProtected ? "security-status-card protected" : "security-status-card"}>
        <span class="security-status-icon" aria-hidden="true">
          {isProtected ? "✓" : "!"}
        </span>
        <div>
          <strong>{isProtected ? strings.protected : strings.unprotected}</strong>
          <p>{isProtected ? strings.protectedHint : strings.unprotectedHint}</p>
          {isProtected && algorithm !== "" && (
            <p class="small muted">
              {strings.algorithm}: {algorithm}
            </p>
          )}
        </div>
      </div>
      <div class="security-buttons">
        {isProtected ? (
          <>
            <button
              type="button"
              class="settings-btn"
              onClick={() => {
                dialog.openProtectionDialog("change");
              }}
            >
              {strings.change}
            </button>
            <button
              type="button"
              class="settings-btn"
              onClick={() => {
                dialog.openProtectionDialog("recovery-regenerate");
              }}
            >
              {texts.newRecoveryKey}
            </button>
            <button
              type="button"
              class="settings-btn"
              onClick={() => {
                dialog.openProtectionDialog("disable");
              }}
            >
              {strings.disable}
            </button>
          </>
        ) : (
          <button
            type="button"
            class="settings-btn"
            onClick={() => {
              dialog.openProtectionDialog("setup");
            }}
          >
            {strings.enable}
          </button>
        )}
      </div>
      {isProtected && (
        <>
          <label for="setting_security_auto_lock">{texts.autoLockHeading}</label>
          <select
            id="setting_security_auto_lock"
            class="settings-select"
            value={String(protection.autoLockMinutes.value)}
            onChange={(event) => {
              autoLock.changeAutoLockMinutes(event.currentTarget.value);
            }}
          >
            {AUTO_LOCK_CHOICES.map((minutes) => (
              <option key={minutes} value={String(minutes)}>
                {minutes === 0
                  ? texts.autoLockOff
                  : `${minutes} ${minutes === 15 ? texts.minutesRecommended : texts.minutes}`}
              </option>
            ))}
          </select>
          <button
            type="button"
            class="settings-btn security-lock-button"
            onClick={() => void autoLock.lockApp("manual")}
          >
            {texts.lockNow}
          </button>
          <WindowsCard protection={protection} />
        </>
      )}
      <p class="small muted security-device-note">{texts.deviceNote}</p>
    </>
  );
}

function WindowsCard({ protection }: { protection: DataProtection }) {
  const { cells, dialog } = protection;
  const texts = protection.texts.value;
  const status = cells.windowsUnlockStatus.value;
  const mode = cells.windowsUnlockMode.value;
  return (
    <div class="security-windows-card">
      <strong>{texts.windowsTitle}</strong>
      <p>{texts.windowsCardText}</p>
      <p class="small muted">{status.detail}</p>
      <div class="security-buttons">
        <button
          type="button"
          class={mode === "hello" ? "settings-btn active" : "settings-btn"}
          disabled={!status.helloAvailable}
          onClick={() => {
            dialog.openWindowsUnlockDialog("hello");
          }}
        >
          Windows Hello
        </button>
        <button
          type="button"
          class={mode === "account" ? "settings-btn active" : "settings-btn"}
          disabled={!status.supported}
          onClick={() => {
            dialog.openWindowsUnlockDialog("account");
          }}
        >
          {texts.windowsAccount}
        </button>
        {mode !== "off" && (
          <button
            type="button"
            class="settings-btn"
            onClick={() => {
              dialog.openWindowsUnlockDialog("off");
            }}
          >
            {texts.windowsRemove}
          </button>
        )}
      </div>
    </div>
  );
}
