import type { ChatViewCells } from "../../chat";
import { normalizeFreeChatSettings } from "../../records";
import type { ResumeAdapter } from "../../shell/resume";
import { signalCell } from "./signal-cell";

// The chat list's dialogs: the new chat's title, the free-chat settings draft and the overview's
// filters. The new chat dialog never reopens.

export function chatListResume(cells: ChatViewCells["list"]): ResumeAdapter {
  return {
    cells: {
      newChatTitle: signalCell(cells.newChatTitle),
      freeChatSettingsDraft: {
        get: () => cells.freeChatSettingsDraft.value,
        set: (value) => {
          cells.freeChatSettingsDraft.value = normalizeFreeChatSettings(value);
        },
      },
      chatOverviewScope: signalCell(cells.overviewScope),
      chatOverviewSearch: signalCell(cells.overviewSearch),
      chatOverviewSort: signalCell(cells.overviewSort),
      chatOverviewTypeFilter: signalCell(cells.overviewTypeFilter),
    },
    closeUnrestored: () => {
      cells.newChatDialogOpen.value = false;
    },
  };
}
