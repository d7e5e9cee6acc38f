// The page's style sheet: global rules, the frame, shared components, the overlay order,
// motion and the light theme's corrections. Imported once by the page, before any view's own.
import "./global.css";
import "./frame-layout.css";
import "./buttons.css";
import "./forms.css";
import "./modals.css";
import "./menus.css";
import "./status-notes.css";
import "./motion.css";
import "./light-theme.css";
import "./layers.css";

export {
  CHAT_AREA_NARROW_MAX_PX,
  CHAT_AREA_TINY_MAX_PX,
  chatAreaWidthClass,
  observeChatAreaWidth,
} from "./chat-area-width";
export { useChatAreaWidthClass } from "./use-chat-area-width";
