import { formatCount } from "../../ai";
import type { ProfilePanelModel } from "./create-profile-panel";

// How many chats the selected profile has, and the two ways into the chat overview.

export function ProfileChatsBlock({ panel }: { readonly panel: ProfilePanelModel }) {
  const { chatOverview, language } = panel.deps;
  const texts = panel.texts.panel.value;
  return (
    <section class="profile-chats">
      <h3 class="profile-chats-title">{chatOverview.profileScopeTitle.value}</h3>
      <p class="profile-chats-count">
        {`${formatCount(chatOverview.profileChatCount.value, language.value)} ${texts.chatsTotal}`}
      </p>
      <div class="profile-button-row">
        <button
          type="button"
          class="btn-sm"
          onClick={() => {
            chatOverview.openChatOverview("all");
          }}
        >
          {`🗂️ ${texts.allChats}`}
        </button>
        <button
          type="button"
          class="btn-sm"
          onClick={() => {
            chatOverview.openChatOverview("profile");
          }}
        >
          {`👤 ${texts.personalChats}`}
        </button>
      </div>
    </section>
  );
}
