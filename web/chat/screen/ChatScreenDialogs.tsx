import type { ChatScreen } from "./chat-screen-model";
import { InsertPlayerMessageDialog } from "./InsertPlayerMessageDialog";
import { QuoteValidationDialog } from "./QuoteValidationDialog";

/** The chat screen's own dialogs; the page mounts them in its dialog layer. */
export function ChatScreenDialogs({ screen }: { screen: ChatScreen }) {
  return (
    <>
      <InsertPlayerMessageDialog screen={screen} />
      <QuoteValidationDialog screen={screen} />
    </>
  );
}
