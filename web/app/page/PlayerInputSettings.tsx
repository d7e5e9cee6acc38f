import { InputModeSettings } from "../../chat";
import type { ZantoPage } from "./create-page";

/** The settings' player input group: the two input modes, the composer hint and the quote check. */
export function PlayerInputSettings({ page }: { page: ZantoPage }) {
  const { layout, shell } = page.state;
  return (
    <InputModeSettings
      language={shell.lang.value}
      inputMode={layout.playerInputMode.value}
      setPlayerInputMode={page.inputMode.setPlayerInputMode}
      showPlayerInputModeHint={layout.showPlayerInputModeHint}
      quoteValidationEnabled={layout.quoteValidationEnabled}
    />
  );
}
