import { signal, type ReadonlySignal, type Signal } from "@preact/signals";
import { after } from "../clock";
import { pickEnglish } from "../languages";
import { DIALOG_BUTTON_LABELS } from "./dialog-button-labels";

export type AppDialogMode = "message" | "confirm" | "prompt";
export type AppDialogKind = "info" | "warning" | "error";

/** A missing or empty option takes its default. */
export interface AppDialogOptions {
  readonly title?: string;
  readonly kind?: AppDialogKind;
  readonly okLabel?: string;
  readonly cancelLabel?: string;
}

/** The page's only message, yes/no and one-line text boxes. The promises never reject. */
export interface AppDialogs {
  readonly showMessage: (message: string, options?: AppDialogOptions) => Promise<void>;
  readonly showConfirm: (message: string, options?: AppDialogOptions) => Promise<boolean>;
  readonly showPrompt: (
    message: string,
    initialValue?: string,
    options?: AppDialogOptions,
  ) => Promise<string | null>;
}

export interface AppDialogRequest {
  readonly mode: AppDialogMode;
  readonly message: string;
  readonly title: string;
  readonly kind: AppDialogKind;
  readonly initialValue: string;
  readonly okLabel: string;
  readonly cancelLabel: string;
  /** Settles the caller's promise with this mode's answer. */
  readonly settle: (confirmed: boolean, promptValue: string) => void;
}

export interface AppDialogService extends AppDialogs {
  /** The waiting boxes, oldest first. */
  readonly appDialogQueue: readonly AppDialogRequest[];
  /** The box on screen, or null. */
  readonly currentAppDialog: ReadonlySignal<AppDialogRequest | null>;
  /** The text in the prompt's input. */
  readonly appDialogValue: Signal<string>;
  /** Closes the box on screen; does nothing when none is shown. */
  readonly closeAppDialog: (confirmed: boolean) => void;
}

const DEFAULT_TITLE = "ZANTO";

type RequestFields = Omit<
  AppDialogRequest,
  "title" | "kind" | "okLabel" | "cancelLabel" | "settle"
>;

/**
 * The dialog queue. Button labels are looked up in the interface language of the moment a box
 * is requested, so a box already waiting keeps its labels when the language changes.
 */
export function createAppDialogs(lang: ReadonlySignal<string>): AppDialogService {
  const appDialogQueue: AppDialogRequest[] = [];
  const currentAppDialog = signal<AppDialogRequest | null>(null);
  const appDialogValue = signal("");

  const showNextAppDialog = () => {
    if (currentAppDialog.value || appDialogQueue.length === 0) return;
    const next = appDialogQueue.shift() ?? null;
    appDialogValue.value = next?.initialValue ?? "";
    currentAppDialog.value = next;
  };

  const enqueueAppDialog = (
    fields: RequestFields,
    defaultKind: AppDialogKind,
    options: AppDialogOptions,
    settle: AppDialogRequest["settle"],
  ) => {
    const labels = pickEnglish(DIALOG_BUTTON_LABELS, lang.value);
    appDialogQueue.push({
      ...fields,
      title: options.title || DEFAULT_TITLE,
      kind: options.kind ?? defaultKind,
      okLabel: options.okLabel || (fields.mode === "message" ? labels.ok : labels.confirm),
      cancelLabel: options.cancelLabel || labels.cancel,
      settle,
    });
    showNextAppDialog();
  };

  return {
    appDialogQueue,
    currentAppDialog,
    appDialogValue,
    showMessage: (message, options = {}) =>
      new Promise((resolve) => {
        const fields = { mode: "message", message, initialValue: "" } as const;
        enqueueAppDialog(fields, "info", options, () => {
          resolve();
        });
      }),
    showConfirm: (message, options = {}) =>
      new Promise((resolve) => {
        const fields = { mode: "confirm", message, initialValue: "" } as const;
        enqueueAppDialog(fields, "warning", options, (confirmed) => {
          resolve(confirmed);
        });
      }),
    showPrompt: (message, initialValue = "", options = {}) =>
      new Promise((resolve) => {
        const fields = { mode: "prompt", message, initialValue } as const;
        enqueueAppDialog(fields, "info", options, (confirmed, value) => {
          resolve(confirmed ? value : null);
        });
      }),
    closeAppDialog(confirmed) {
      const request = currentAppDialog.value;
      if (!request) return;
      currentAppDialog.value = null;
      request.settle(confirmed, appDialogValue.value);
      // The next box appears only after the page has drawn this one away, so two are never
      // on screen and the next one gets its own focus.
      after(0, showNextAppDialog);
    },
  };
}
