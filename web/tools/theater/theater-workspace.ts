// The theater workspace: the performances, the cast, the setup and the stage, and the actions
// on stored turns. Every action that changes the history while something might run stops the
// theater first, which makes the running operation stale.
import { computed, type ReadonlySignal, type Signal } from "@preact/signals";
import type { CharacterProfile } from "../../records";
import {
  THEATER_MESSAGE_MAX_CHARS,
  MAX_THEATER_ROLES,
  type TheaterMessage,
  type TheaterRole,
  type TheaterSession,
} from "../theater-records";
import {
  newCustomTheaterRole,
  newTheaterSession,
  theaterRoleFromCharacter,
} from "./new-theater-records";
import {
  delayFromField,
  deleteTurnsFrom,
  lastAutoRun,
  moveRole,
  removeRole,
} from "./session-edits";
import type { TheaterAutoRun } from "./theater-auto-run";
import type { TheaterEngine } from "./theater-engine";
import type { TheaterScroll } from "./theater-scroll";
import { theaterSetupError } from "./theater-setup";
import { theaterStrings } from "./theater-strings";
import type { TheaterView, TheaterViewCells } from "./theater-view-cells";

export interface TheaterWorkspaceDeps {
  engine: TheaterEngine;
  autoRun: TheaterAutoRun;
  scroll: TheaterScroll;
  /** What the workspace shows; the page creates them at start-up for its resume record. */
  cells: TheaterViewCells;
  sessions: Signal<readonly TheaterSession[]>;
  activeTheaterSessionId: Signal<string>;
  theaterOpen: Signal<boolean>;
  language: ReadonlySignal<string>;
  characters: ReadonlySignal<readonly CharacterProfile[]>;
  showConfirm: (text: string, options: { title?: string; kind?: "warning" }) => Promise<boolean>;
  showMessage: (text: string, options: { title?: string; kind?: "info" }) => Promise<void>;
  /** The open-file dialog for one WAV file; anything but a text means cancelled. */
  chooseVoiceFile: () => Promise<unknown>;
  /** Closes the workspace at once and saves all state. */
  commitAndSave: (change: () => void) => Promise<unknown>;
}

export function createTheaterWorkspace(deps: TheaterWorkspaceDeps) {
  const { engine, autoRun, scroll, sessions, activeTheaterSessionId } = deps;
  const strings = computed(() => theaterStrings(deps.language.value));
  const {
    theaterView,
    theaterSelectedCharacterId,
    theaterControlPanelCollapsed,
    theaterCompactDirectorOpen,
    theaterEditingMessageId,
    theaterEditingText,
  } = deps.cells;
  const activeTheaterSession = computed(
    () => sessions.value.find((session) => session.id === activeTheaterSessionId.value) ?? null,
  );
  const latestRun = computed(() => lastAutoRun(activeTheaterSession.value));
  const language = () => deps.language.peek();
  const active = () => activeTheaterSession.peek();

  function updateActive(change: (session: TheaterSession) => void): boolean {
    const session = active();
    return session !== null && engine.updateSession(session.id, change);
  }

  /** Saving notices a field that a form changed in place once the list is assigned anew. */
  function touchTheaterSessions() {
    sessions.value = [...sessions.peek()];
  }

  function settle(view: TheaterView) {
    theaterView.value = view;
    engine.theaterError.value = "";
    engine.theaterStatus.value = strings.peek().ready;
  }

  const viewFor = (session: TheaterSession | null): TheaterView =>
    session !== null && session.messages.length > 0 ? "stage" : "setup";

  function ensureActiveTheaterSession() {
    const list = sessions.peek();
    if (list.length === 0) {
      const session = newTheaterSession(0, language());
      sessions.value = [session];
      activeTheaterSessionId.value = session.id;
    } else if (!list.some((session) => session.id === activeTheaterSessionId.peek())) {
      activeTheaterSessionId.value = list[0]?.id ?? "";
    }
    theaterSelectedCharacterId.value = deps.characters.peek()[0]?.id ?? "";
    settle(viewFor(active()));
    deps.theaterOpen.value = true;
  }

  function createTheaterSession() {
    engine.stopTheater(false);
    const session = newTheaterSession(sessions.peek().length, language());
    sessions.value = [...sessions.peek(), session];
    activeTheaterSessionId.value = session.id;
    settle("setup");
  }

  function selectTheaterSession(sessionId: string) {
    const session = sessions.peek().find((each) => each.id === sessionId);
    if (session === undefined) return;
    engine.stopTheater(false);
    activeTheaterSessionId.value = session.id;
    closeEditor();
    settle(viewFor(session));
  }

  async function deleteTheaterSession() {
    const text = strings.peek();
    if (!(await deps.showConfirm(text.confirmDelete, { title: text.title, kind: "warning" })))
      return;
    engine.stopTheater(false);
    const openId = activeTheaterSessionId.peek();
    let rest = sessions.peek().filter((session) => session.id !== openId);
    if (rest.length === 0) rest = [newTheaterSession(0, language())];
    sessions.value = rest;
    activeTheaterSessionId.value = rest[0]?.id ?? "";
    theaterView.value = "setup";
    engine.theaterError.value = "";
  }

  async function addCharacterRole() {
    const session = active();
    const character = deps.characters
      .peek()
      .find((each) => each.id === theaterSelectedCharacterId.peek());
    if (session === null || character === undefined) return;
    if (session.roles.length >= MAX_THEATER_ROLES) return;
    if (session.roles.some((role) => role.sourceCharacterId === character.id)) {
      const text = strings.peek();
      await deps.showMessage(text.duplicateRole, { title: text.title, kind: "info" });
      return;
    }
    updateActive((changed) => changed.roles.push(theaterRoleFromCharacter(character)));
  }

  function addCustomRole() {
    const session = active();
    if (session === null || session.roles.length >= MAX_THEATER_ROLES) return;
    updateActive((changed) => changed.roles.push(newCustomTheaterRole(language())));
  }

  function removeTheaterRole(roleId: string) {
    if (engine.isBusy()) return;
    updateActive((session) => {
      removeRole(session, roleId);
    });
  }

  function moveTheaterRole(roleId: string, step: -1 | 1) {
    if (engine.isBusy()) return;
    updateActive((session) => {
      moveRole(session, roleId, step);
    });
  }

  /** Edits a role's fields in place; saving hears of it through the list's new identity. */
  function editRole(roleId: string, change: Partial<TheaterRole>) {
    updateActive((session) => {
      const role = session.roles.find((each) => each.id === roleId);
      if (role !== undefined) Object.assign(role, change);
    });
  }

  function editSession(change: Partial<TheaterSession>) {
    updateActive((session) => Object.assign(session, change));
  }

  function setDelayField(value: string) {
    editSession({ delayMs: delayFromField(value) });
  }

  async function chooseTheaterVoiceFile(roleId: string, narrator: boolean) {
    let path: unknown;
    try {
      path = await deps.chooseVoiceFile();
    } catch {
      return;
    }
    if (typeof path !== "string") return;
    const name = path.split("\\").pop()?.split("/").pop() ?? "";
    if (name === "") return;
    editRole(roleId, narrator ? { narrator_voice: name } : { voice: name });
  }

  function openTheaterStage() {
    const session = active();
    if (session === null) return;
    const error = theaterSetupError(session, language());
    if (error !== "") {
      engine.theaterError.value = error;
      return;
    }
    settle("stage");
    scroll.scrollTheaterToEnd(true);
  }

  function showSetup() {
    engine.stopTheater(false);
    theaterCompactDirectorOpen.value = false;
    theaterView.value = "setup";
  }

  function generateNextTheaterTurn() {
    const session = active();
    if (session === null || engine.isBusy()) return;
    void engine.runTheaterTurn(session.id, engine.beginOperation());
  }

  function startTheaterMessageEdit(turn: TheaterMessage) {
    engine.stopTheater(false);
    theaterEditingMessageId.value = turn.id;
    theaterEditingText.value = turn.content;
  }

  function closeEditor() {
    theaterEditingMessageId.value = "";
    theaterEditingText.value = "";
  }

  function saveTheaterMessageEdit() {
    const text = theaterEditingText.peek().trim();
    if (text === "") return;
    const turnId = theaterEditingMessageId.peek();
    updateActive((session) => {
      const turn = session.messages.find((message) => message.id === turnId);
      if (turn === undefined) return;
      turn.content = text.slice(0, THEATER_MESSAGE_MAX_CHARS);
      turn.completionState = "complete";
    });
    closeEditor();
  }

  async function deleteTheaterMessagesFrom(turnId: string) {
    const text = strings.peek();
    if (!(await deps.showConfirm(text.confirmDeleteFrom, { kind: "warning" }))) return;
    engine.stopTheater(false);
    updateActive((session) => {
      deleteTurnsFrom(session, turnId);
    });
  }

  async function clearTheaterHistory() {
    if (engine.isBusy()) return;
    const text = strings.peek();
    if (!(await deps.showConfirm(text.confirmClear, { kind: "warning" }))) return;
    engine.stopTheater(false);
    updateActive((session) => {
      session.messages = [];
      session.nextRoleIndex = 0;
      session.nextInstruction = "";
    });
    engine.theaterStatus.value = text.ready;
  }

  function continueTruncatedTheaterTurn(turn: TheaterMessage) {
    const session = active();
    if (session !== null) void engine.continueTruncatedTheaterTurn(session.id, turn.id);
  }

  function speakTheaterMessage(turn: TheaterMessage, role: TheaterRole) {
    void engine.speakTheaterMessage(turn, role);
  }

  function theaterMessageNumber(turnId: string): number {
    return (active()?.messages.findIndex((message) => message.id === turnId) ?? -1) + 1;
  }

  function toggleCompactDirector() {
    theaterCompactDirectorOpen.value = !theaterCompactDirectorOpen.peek();
  }

  /** Save-and-close and Escape: stop, then close and save at once. */
  function closeTheater() {
    engine.stopTheater(false);
    return deps.commitAndSave(() => {
      deps.theaterOpen.value = false;
    });
  }

  return {
    strings,
    sessions,
    theaterOpen: deps.theaterOpen,
    theaterView,
    theaterSelectedCharacterId,
    theaterControlPanelCollapsed,
    theaterCompactDirectorOpen,
    theaterEditingMessageId,
    theaterEditingText,
    activeTheaterSession,
    latestRun,
    touchTheaterSessions,
    ensureActiveTheaterSession,
    createTheaterSession,
    selectTheaterSession,
    deleteTheaterSession,
    addCharacterRole,
    addCustomRole,
    removeTheaterRole,
    moveTheaterRole,
    editRole,
    editSession,
    setDelayField,
    chooseTheaterVoiceFile,
    openTheaterStage,
    showSetup,
    generateNextTheaterTurn,
    startTheaterAutoRun: () => void autoRun.startTheaterAutoRun(),
    startTheaterMessageEdit,
    saveTheaterMessageEdit,
    cancelTheaterMessageEdit: closeEditor,
    deleteTheaterMessagesFrom,
    clearTheaterHistory,
    continueTruncatedTheaterTurn,
    speakTheaterMessage,
    theaterMessageNumber,
    collapseTheaterPanel: () => {
      theaterControlPanelCollapsed.value = true;
    },
    expandTheaterPanel: () => {
      theaterControlPanelCollapsed.value = false;
      theaterCompactDirectorOpen.value = false;
    },
    toggleCompactDirector,
    jumpToLatestTheaterOutput: () => {
      scroll.theaterFollowPaused.value = false;
      scroll.scrollTheaterToEnd(true);
    },
    jumpToAutoRunStart: () => {
      const first = latestRun.peek().firstMessageId;
      if (first !== "") scroll.scrollToTheaterMessage(first);
    },
    closeTheater,
  };
}

export type TheaterWorkspace = ReturnType<typeof createTheaterWorkspace>;
