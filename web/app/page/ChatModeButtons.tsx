import { chatMenuTexts, type ProfilePanelModel } from "../../chat";

/** The header's switch between the current roleplay and the free chat with the AI. */
export function ChatModeButtons({ panel }: { panel: ProfilePanelModel }) {
  const { selection, texts, deps } = panel;
  const free = deps.profiles.activeChatContext.value === "free";
  const modes = [
    { icon: "🎭", label: texts.ui.value.curRP, active: !free, open: selection.openRoleplayContext },
    {
      icon: "💬",
      label: chatMenuTexts(deps.language.value).freeChatTitle,
      active: free,
      open: selection.openFreeContext,
    },
  ];
  return (
    <div class="chat-mode-buttons" role="group">
      {modes.map(({ icon, label, active, open }) => (
        <button
          key={icon}
          type="button"
          class={active ? "btn-sm active" : "btn-sm"}
          aria-pressed={active}
          onClick={open}
        >
          <span class="chat-mode-icon">{icon}</span> {label}
        </button>
      ))}
    </div>
  );
}
