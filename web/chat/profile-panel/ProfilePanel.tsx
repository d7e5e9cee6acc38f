import type { ComponentChildren } from "preact";
import type { LeftPanelTab } from "../chat-cells";
import type { ProfileKind } from "../../records";
import type { ProfilePanelModel } from "./create-profile-panel";
import { GroupMembers } from "./GroupMembers";
import { ProfileFileButtons } from "../profile-files/ProfileFileButtons";
import { ProfileActionButtons } from "./ProfileActionButtons";
import { ProfileAvatar } from "./ProfileAvatar";
import { ProfileChatsBlock } from "./ProfileChatsBlock";
import { LORE_TAB_LABEL } from "./profile-panel-texts";
import { ProfilePreviewCard } from "./ProfilePreviewCard";
import { ProfileSelect } from "./ProfileSelect";
import "./profile-panel.css";

// The left panel: the profile tabs, and for the open one its selection, chats, operations and
// picture or members. The lore tab's body belongs to the lorebook, which hands it in.

interface ProfilePanelProps {
  readonly panel: ProfilePanelModel;
}

function tabLabel(panel: ProfilePanelModel, tab: LeftPanelTab): string {
  const ui = panel.texts.ui.value;
  switch (tab) {
    case "char":
      return ui.tabChar;
    case "group":
      return ui.tabGroup;
    case "player":
      return ui.tabPlayer;
    case "lore":
      return LORE_TAB_LABEL;
  }
}

const TABS: readonly LeftPanelTab[] = ["char", "group", "player", "lore"];

function ProfileTab({ panel, kind }: ProfilePanelProps & { readonly kind: ProfileKind }) {
  const ui = panel.texts.ui.value;
  const { openProfileEditor } = panel.deps;
  return (
    <div class="profile-tab-body" role="tabpanel">
      <ProfileSelect panel={panel} kind={kind} />
      <ProfileChatsBlock panel={panel} />
      <ProfileActionButtons panel={panel} kind={kind} />
      {panel.files && kind !== "group" && (
        <ProfileFileButtons
          files={panel.files}
          kind={kind === "char" ? "character" : "player"}
          language={panel.deps.language}
        />
      )}
      {kind === "group" ? (
        <GroupMembers panel={panel} />
      ) : (
        <>
          <ProfileAvatar panel={panel} kind={kind} />
          {openProfileEditor && (
            <button
              type="button"
              class="settings-btn profile-definition"
              onClick={() => {
                openProfileEditor(kind);
              }}
            >
              {kind === "char" ? ui.charDef : ui.playerDef}
            </button>
          )}
        </>
      )}
    </div>
  );
}

export function ProfilePanel({
  panel,
  loreTab,
}: ProfilePanelProps & { readonly loreTab?: ComponentChildren }) {
  const activeTab = panel.deps.profiles.activeTab.value;
  return (
    <div class="profile-panel">
      <div class="profile-tabs" role="tablist">
        {TABS.map((tab) => (
          <button
            key={tab}
            type="button"
            role="tab"
            aria-selected={tab === activeTab}
            class={`profile-tab${tab === activeTab ? " active" : ""}`}
            onClick={() => {
              panel.selection.selectTab(tab);
            }}
          >
            {tabLabel(panel, tab)}
          </button>
        ))}
      </div>
      {activeTab === "lore" ? (
        loreTab
      ) : (
        <ProfileTab key={activeTab} panel={panel} kind={activeTab} />
      )}
      <ProfilePreviewCard panel={panel} />
    </div>
  );
}
