import type { ChatControlSources } from "../../chat";

type GroupReplyRowProps = Pick<ChatControlSources, "groupReply" | "uiStrings">;

/** Lets one member of a group chat answer next; the default speaker is highlighted. */
export function GroupReplyRow({ groupReply, uiStrings }: GroupReplyRowProps) {
  const generating = groupReply.isGenerating.value;
  const defaultSpeaker = groupReply.defaultSpeakerId.value;
  return (
    <div class="group-reply-row">
      <span class="group-reply-label">{uiStrings.value.replyFrom}</span>
      {groupReply.members.value.map((member) => (
        <button
          key={member.id}
          type="button"
          class={`btn-sm group-reply-member${member.id === defaultSpeaker ? " accent" : ""}`}
          disabled={generating}
          onClick={() => {
            groupReply.generateChatReply(member.id);
          }}
        >
          {member.name}
        </button>
      ))}
    </div>
  );
}
