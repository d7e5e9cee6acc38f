import { aiActivityHint } from "../ai";
import type { ChatRecord } from "../records";
import type { StorylineWorkspaceSources } from "./storyline-workspace-sources";
import { verificationErrorLine, workspaceTexts } from "./workspace-texts";
import { workspaceStatus } from "./workspace-status";

interface StatusProps {
  sources: StorylineWorkspaceSources;
  chat: ChatRecord;
  usable: boolean;
}

/** What AI work keeps the buttons waiting, with the one button that can change it. */
function ActivityHint({ sources }: { sources: StorylineWorkspaceSources }) {
  const kind = sources.activityKind.value;
  if (kind === "") return null;
  const strings = sources.strings.value;
  return (
    <div class="storyline-status storyline-status-neutral">
      <span>{`ℹ️ ${aiActivityHint(kind, sources.language.value)}`}</span>
      {kind === "ai-stopped" && (
        <button type="button" class="settings-btn compact" onClick={sources.startKobold}>
          {sources.startAiLabel.value}
        </button>
      )}
      {kind === "chat-generation" && sources.canCancelGeneration.value && (
        <button type="button" class="settings-btn compact" onClick={sources.cancelGeneration}>
          {strings.stopGeneration}
        </button>
      )}
    </div>
  );
}

/** The status line, the failed technical checks and the hint on other AI work. */
export function StorylineStatusBlocks({ sources, chat, usable }: StatusProps) {
  const language = sources.language.value;
  const updating = sources.workspace.updatingShownChat.value;
  const status = workspaceStatus({
    chat,
    settings: sources.settings.value,
    updating,
    usable,
    strings: sources.strings.value,
    language,
  });
  const errors = chat.storyline.verificationErrors;
  const texts = workspaceTexts(language);
  return (
    <>
      {status && status.kind !== "progress" && (
        <p
          class={`storyline-status storyline-status-${status.kind}`}
          role={status.kind === "error" ? "alert" : undefined}
        >
          {status.text}
        </p>
      )}
      {errors.length > 0 && (
        <section class="storyline-technical">
          <h3>{`⚙️ ${texts.technicalHeading}`}</h3>
          <p>{texts.technicalExplanation}</p>
          <ul>
            {errors.map((error) => (
              <li key={`${error.sectionStart}-${error.sectionEnd}-${error.code}`}>
                {verificationErrorLine(error, language)}
              </li>
            ))}
          </ul>
        </section>
      )}
      {!updating && <ActivityHint sources={sources} />}
    </>
  );
}
