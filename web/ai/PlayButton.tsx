import { aiTaskStrings } from "./ai-activity";

/** Opens the waiting-time games while the AI works. */
export function PlayButton(props: { language: string; disabled?: boolean; onPlay: () => void }) {
  return (
    <button
      type="button"
      class="settings-btn compact generation-play"
      disabled={props.disabled}
      onClick={props.onPlay}
    >
      {aiTaskStrings(props.language).play}
    </button>
  );
}
