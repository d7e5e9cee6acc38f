// The turns of the AI theater: one turn of the next role, the user's completion of a cut turn,
// the wait for a turn's speech and the stop of everything the theater does. A turn runs inside
// the page's one generation session, so a turn, a chat reply, an AI task and a picture job
// exclude one another.
import { batch } from "@preact/signals";
import { aiErrorMessage } from "../../chat";
import { makeId } from "../../shell/ids";
import { now, sleep } from "../../shell/clock";
import type { TheaterMessage, TheaterRole, TheaterSession } from "../theater-records";
import { replaceSession } from "./session-edits";
import { buildTheaterStagePrompt, theaterStopSequences, type StageMessage } from "./stage-prompt";
import {
  completeTruncatedTurn,
  streamTheaterCompletion,
  theaterTurnIsCut,
  type TurnRequestContext,
} from "./theater-completion";
import type { AutoRunTurn, TheaterEngineDeps } from "./theater-engine-deps";
import { createTheaterRunState, type TheaterRunState } from "./theater-run-state";
import { theaterSetupError } from "./theater-setup";
import { theaterMessages, theaterStrings } from "./theater-strings";
import { extractTheaterTurn } from "./turn-extraction";

export const THEATER_PRIVATE_CONTEXT_BLOCKED = "THEATER_PRIVATE_CONTEXT_BLOCKED";
const SPEECH_WAIT_LIMIT_MS = 600_000;
const SPEECH_POLL_MS = 100;
const SECOND_TRY_REQUEST =
  "Die vorherige Ausgabe war ungültig, weil sie privaten Kontext wiedergegeben hat. Erzeuge einen vollständig neuen Rollenbeitrag. Gib ausschließlich <ZANTO_TURN>Beitrag</ZANTO_TURN> aus und wiederhole keinerlei Eingabetext.";

export type TheaterEngine = ReturnType<typeof createTheaterEngine>;

/** `run` may be made earlier, by a page whose AI control needs the theater's cells first. */
export function createTheaterEngine(
  deps: TheaterEngineDeps,
  run: TheaterRunState = createTheaterRunState(),
) {
  const { generation, speech } = deps;
  const language = () => deps.language.peek();
  const strings = () => theaterStrings(language());
  const messages = () => theaterMessages(language());
  const findSession = (id: string) => deps.sessions.peek().find((session) => session.id === id);

  function updateSession(sessionId: string, change: (session: TheaterSession) => void): boolean {
    const next = replaceSession(deps.sessions.peek(), sessionId, change);
    if (next === null) return false;
    deps.sessions.value = next;
    return true;
  }

  /** Refuses with the error line when the model is not ready or other AI work runs. */
  function aiRefusal(): string {
    if (deps.koboldStatus.peek() !== "ready") return strings().noModel;
    if (generation.isGenerating.peek() || deps.isOtherAiWorkRunning()) return messages().busy;
    return "";
  }

  function beginTurnGeneration(name: string, sectionTotal: number) {
    batch(() => {
      generation.isGenerating.value = true;
      run.theaterTurnRunning.value = true;
      run.theaterError.value = "";
      run.theaterSectionNumber.value = 1;
      run.theaterSectionTotal.value = sectionTotal;
    });
    generation.beginGeneration(name, deps.aiParams.peek().max_tokens);
  }

  function endTurnGeneration() {
    generation.endGeneration();
    batch(() => {
      generation.isGenerating.value = false;
      run.theaterTurnRunning.value = false;
      run.theaterSectionNumber.value = 0;
      run.theaterSectionTotal.value = 0;
      run.theaterContinuingMessageId.value = "";
    });
  }

  /** A stop shows as stopped; a newer operation that made this one stale is left alone. */
  function reportFailure(error: unknown, token: number) {
    if (run.theaterStopRequested.peek()) {
      run.theaterStatus.value = strings().stopped;
      return;
    }
    if (!run.isCurrent(token)) return;
    // The time limit aborts the same controller as a stop: only the session tells them apart.
    const failure = generation.classifyFailure(error);
    if (failure.cancelled) {
      run.theaterStatus.value = strings().stopped;
      return;
    }
    run.theaterStatus.value = "";
    run.theaterError.value =
      failure.error instanceof Error && failure.error.message === THEATER_PRIVATE_CONTEXT_BLOCKED
        ? messages().blocked
        : aiErrorMessage(failure.error, language());
  }

  function endedStale(token: number): null {
    if (run.theaterStopRequested.peek() || run.isCurrent(token)) {
      run.theaterStatus.value = strings().stopped;
    }
    return null;
  }

  async function requestTurnText(
    request: TurnRequestContext,
    session: TheaterSession,
    role: TheaterRole,
    stage: readonly StageMessage[],
    stop: readonly string[],
  ): Promise<{ text: string; cut: boolean }> {
    for (let attempt = 1; attempt <= 2; attempt++) {
      let sent = stage;
      if (attempt === 2) {
        generation.resetRequestFields();
        run.theaterStatus.value = messages().regenerating(role.name);
        sent = [...stage.slice(0, 1), { role: "user", content: SECOND_TRY_REQUEST }];
      }
      const raw = await streamTheaterCompletion(request, sent, stop);
      if (!run.isLive(request.token)) return { text: "", cut: false };
      const text = extractTheaterTurn(raw, session, role, language());
      if (text !== "") return { text, cut: await theaterTurnIsCut(request, raw) };
    }
    throw new Error(THEATER_PRIVATE_CONTEXT_BLOCKED);
  }

  function storeTurn(
    sessionId: string,
    role: TheaterRole,
    turn: { content: string; truncated: boolean; continuationCount: number },
    autoRunTurn: AutoRunTurn | null,
  ): TheaterMessage {
    const message: TheaterMessage = {
      id: makeId("theater_message"),
      roleId: role.id,
      content: turn.content,
      timestamp: deps.formatTimestamp(),
      autoRunId: autoRunTurn?.id ?? null,
      autoRunIndex: autoRunTurn?.index ?? null,
      autoRunPlannedTurns: autoRunTurn?.plannedTurns ?? null,
      completionState: turn.truncated ? "truncated" : "complete",
      continuationCount: turn.continuationCount,
    };
    updateSession(sessionId, (session) => {
      const position = session.roles.findIndex((each) => each.id === role.id);
      session.messages.push(message);
      session.nextRoleIndex = (Math.max(0, position) + 1) % Math.max(1, session.roles.length);
      session.nextInstruction = "";
    });
    return message;
  }

  async function speakTurn(text: string, role: TheaterRole, token: number): Promise<boolean> {
    run.theaterSpeechPending.value = true;
    const before = speech.operationNumber();
    await speech.synthesizeSpeech(text, role.voice, narratorVoiceOf(role), "autoplay");
    return waitForTheaterSpeech(token, before);
  }

  function speechFailureText(): string {
    const status = speech.ttsStatusText.peek();
    return messages().ttsFailed(status === "" ? messages().allTalkSilent : status);
  }

  /**
   * Generates and stores one turn of the role at `nextRoleIndex`; answers the stored turn's id,
   * or null when nothing was stored. `onStored` hears of the turn before its speech begins.
   */
  async function runTheaterTurn(
    sessionId: string,
    token: number,
    autoRunTurn: AutoRunTurn | null = null,
    onStored?: (turnId: string) => void,
  ): Promise<string | null> {
    const session = findSession(sessionId);
    if (session === undefined || !run.isLive(token)) return null;
    const setupError = theaterSetupError(session, language());
    const refusal = setupError || aiRefusal();
    if (refusal !== "") {
      run.theaterError.value = refusal;
      return null;
    }
    const role = session.roles[Math.min(session.nextRoleIndex, session.roles.length - 1)];
    if (role === undefined) return null;
    const limit = session.maxContinuationRequests;
    beginTurnGeneration(role.name, session.autoCompleteTurns ? limit + 1 : 1);
    run.theaterStatus.value = `${role.name} ${strings().generating}`;
    deps.scroll.toEnd();
    const request: TurnRequestContext = { deps, run, token };
    try {
      const stage = buildTheaterStagePrompt(session, role, {
        language: language(),
        loreEntries: deps.loreEntries(),
      });
      const stop = theaterStopSequences(session, role);
      const found = await requestTurnText(request, session, role, stage, stop);
      if (!run.isLive(token)) return endedStale(token);
      let turn = { content: found.text, truncated: found.cut, continuationCount: 0 };
      if (session.autoCompleteTurns && found.cut) {
        turn = await completeTruncatedTurn(
          request,
          { session, context: session, role, stageMessages: stage, stop },
          { content: found.text, truncated: true },
          limit,
        );
        if (!run.isLive(token)) return endedStale(token);
      }
      const stored = storeTurn(sessionId, role, turn, autoRunTurn);
      onStored?.(stored.id);
      deps.scroll.toEnd();
      if (session.ttsEnabled && role.voice.trim() !== "" && run.isLive(token)) {
        if (!(await speakTurn(stored.content, role, token))) {
          run.theaterError.value = speechFailureText();
          return stored.id;
        }
      }
      if (run.isLive(token)) run.theaterStatus.value = strings().ready;
      return stored.id;
    } catch (error) {
      reportFailure(error, token);
      return null;
    } finally {
      endTurnGeneration();
    }
  }

  /** The user's completion of a stored turn that was cut at the token limit. */
  async function continueTruncatedTheaterTurn(sessionId: string, turnId: string): Promise<void> {
    const session = findSession(sessionId);
    const turn = session?.messages.find((message) => message.id === turnId);
    if (session === undefined || turn?.completionState !== "truncated" || run.isBusy()) return;
    const refusal = aiRefusal();
    if (refusal !== "") {
      run.theaterError.value = refusal;
      return;
    }
    const role = session.roles.find((each) => each.id === turn.roleId);
    if (role === undefined) return;
    stopTheater(false);
    const token = run.beginOperation();
    const position = session.messages.indexOf(turn);
    const context: TheaterSession = {
      ...session,
      messages: session.messages.slice(0, position),
      nextInstruction: "",
    };
    const stage = buildTheaterStagePrompt(context, role, {
      language: language(),
      loreEntries: deps.loreEntries(),
    });
    const limit = session.maxContinuationRequests;
    beginTurnGeneration(role.name, limit + 1);
    run.theaterContinuingMessageId.value = turn.id;
    deps.scroll.toTurn(turn.id);
    try {
      const result = await completeTruncatedTurn(
        { deps, run, token },
        { session, context, role, stageMessages: stage, stop: theaterStopSequences(session, role) },
        { content: turn.content, truncated: true },
        limit,
      );
      if (!run.isLive(token)) {
        endedStale(token);
        return;
      }
      if (result.content.length <= turn.content.length) {
        run.theaterError.value = strings().noContinuation;
        return;
      }
      updateSession(sessionId, (changed) => {
        const stored = changed.messages.find((message) => message.id === turn.id);
        if (stored === undefined) return;
        stored.content = result.content;
        stored.completionState = result.truncated ? "truncated" : "complete";
        stored.continuationCount = Math.min(
          100,
          stored.continuationCount + result.continuationCount,
        );
      });
      run.theaterStatus.value = result.truncated ? strings().truncated : strings().ready;
      deps.scroll.toTurn(turn.id);
    } catch (error) {
      reportFailure(error, token);
    } finally {
      endTurnGeneration();
    }
  }

  /**
   * Waits while the speech that began after operation `before` generates or plays. When no new
   * speech operation began (nothing to speak, or a remote server the user did not confirm), the
   * speech counts as done, whatever an earlier operation's status says.
   */
  async function waitForTheaterSpeech(token: number, before: number): Promise<boolean> {
    const startedAt = now();
    const began = speech.operationNumber() !== before;
    while (
      began &&
      now() - startedAt < SPEECH_WAIT_LIMIT_MS &&
      run.theaterSpeechPending.peek() &&
      run.isLive(token) &&
      (speech.ttsStatus.peek() === "generating" || speech.ttsStatus.peek() === "playing")
    ) {
      run.theaterStatus.value = strings().ttsWaiting;
      await sleep(SPEECH_POLL_MS);
    }
    run.theaterSpeechPending.value = false;
    return !began || speech.ttsStatus.peek() !== "error";
  }

  /** The speak button of a turn: spoken whatever the session's speech option says. */
  async function speakTheaterMessage(turn: TheaterMessage, role: TheaterRole): Promise<void> {
    stopTheater(false);
    const token = run.beginOperation();
    run.theaterSpeechPending.value = true;
    run.theaterStatus.value = strings().ttsWaiting;
    const before = speech.operationNumber();
    await speech.synthesizeSpeech(turn.content, role.voice, narratorVoiceOf(role), "manual");
    const spoken = await waitForTheaterSpeech(token, before);
    if (run.isLive(token)) run.theaterStatus.value = spoken ? strings().ready : strings().stopped;
  }

  /** Ends the automatic run, the turn being generated and a turn's speech. */
  function stopTheater(showStopped = true) {
    const wasActive =
      run.theaterAutoRunning.peek() ||
      run.theaterTurnRunning.peek() ||
      run.theaterSpeechPending.peek();
    run.theaterStopRequested.value = true;
    run.theaterAutoRunning.value = false;
    run.advanceToken();
    const controller = generation.generationAbortController.peek();
    if (run.theaterTurnRunning.peek() && controller !== null) {
      // The turn's text so far stays shown, and a later flush cannot overwrite the phase.
      generation.flushOutput();
      batch(() => {
        generation.generationCancelledByUser.value = true;
        generation.generationPhase.value = "cancelled";
      });
      controller.abort();
    }
    if (run.theaterSpeechPending.peek()) {
      speech.stopSpeech(false);
      run.theaterSpeechPending.value = false;
    }
    if (showStopped && wasActive) run.theaterStatus.value = strings().stopped;
  }

  return {
    ...run,
    updateSession,
    runTheaterTurn,
    continueTruncatedTheaterTurn,
    waitForTheaterSpeech,
    speakTheaterMessage,
    stopTheater,
  };
}

function narratorVoiceOf(role: TheaterRole): string | null {
  return role.use_narrator && role.narrator_voice.trim() !== "" ? role.narrator_voice : null;
}
