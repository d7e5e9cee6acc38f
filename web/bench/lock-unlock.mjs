// Measures the lock and the unlock of a protected store holding 200 chats of 500 messages each,
// in the window on Qt's offscreen platform: from the lock button to the unlock screen, and from
// the unlock's submit (one 600,000-iteration derivation) to the chat shown. Prints the medians.
import { product } from "./kit/product.mjs";
import { median } from "./kit/timing.mjs";
import {
  evaluate,
  invoke,
  newHome,
  storeReturningUser,
  submitPassword,
  untilInPage,
  withWindow,
} from "./kit/window.mjs";

const CYCLES = 5;
const LIMIT_MS = 60_000;
const PASSWORD = "Messlauf Passwort 2026";

const UNLOCK_SHOWN = `document.querySelector("#security_dialog_title")?.textContent === "ZANTO entsperren"`;
const CHAT_SHOWN = `document.querySelector(".security-dialog") === null &&
  document.querySelector(".chat-header-title strong") !== null`;

async function cycles(page) {
  const unlocks = [];
  const locks = [];
  for (let cycle = 0; cycle < CYCLES; cycle++) {
    await untilInPage(page, UNLOCK_SHOWN, Date.now() + LIMIT_MS, "the unlock screen");
    await submitPassword(page, PASSWORD);
    const submitted = Date.now();
    const chatShown = await untilInPage(page, CHAT_SHOWN, Date.now() + LIMIT_MS, "the chat", 5);
    unlocks.push(chatShown - submitted);
    await evaluate(page, `document.querySelector('[title="⚙️ Einstellungen"]').click()`);
    await untilInPage(
      page,
      `document.querySelector(".security-lock-button") !== null`,
      Date.now() + LIMIT_MS,
      "the settings",
    );
    await evaluate(page, `document.querySelector(".security-lock-button").click()`);
    const lockPressed = Date.now();
    // The reload gives the page a new document: wait for its unlock screen.
    const locked = await untilInPage(page, UNLOCK_SHOWN, Date.now() + LIMIT_MS, "the lock", 5);
    locks.push(locked - lockPressed);
  }
  return { unlocks, locks };
}

const { home, remove } = newHome();
let figures;
try {
  // The chats and the protection are set up through the same core the window uses.
  storeReturningUser(home, { holma_rp_chats_v2: JSON.stringify((await product()).largeHistory()) });
  invoke(home, [["configure_data_protection", { password: PASSWORD }]]);
  figures = await withWindow(home, LIMIT_MS * CYCLES, cycles);
} finally {
  remove();
}
console.log(`zanto/lock_to_unlock_screen_200x500: ${median(figures.locks).toFixed(0)} ms median`);
console.log(`zanto/unlock_to_chat_shown_200x500: ${median(figures.unlocks).toFixed(0)} ms median`);
