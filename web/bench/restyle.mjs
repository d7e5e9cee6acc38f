// Measures theme and density switches in the built page (build/web) in Debian's Chromium, from
// the settings' control to the restyled and laid-out page, with a chat of 500 messages open
// behind the settings. Prints one figure per line: "name: median". Each switch should take
// under 50 ms.
import { median } from "./kit/timing.mjs";
import { launchBrowser, openPage } from "./kit/page.mjs";

const ROUNDS = 9;
const MESSAGES = 500;

const chat = Array.from({ length: MESSAGES }, (_, index) => ({
  role: index % 2 ? "ai" : "user",
  content: `Nachricht ${index}: *geht zur Tür* „Komm mit“, sagt sie leise und blickt zum Hafen.`,
}));

// What the native side detects of the machine, for the settings' hardware section.
const HARDWARE = {
  gpus: [],
  detection_complete: true,
  cpu_name: "Bench CPU",
  cpu_logical_cores: 8,
  cpu_physical_cores: 4,
};

// The first round warms the engine's caches up and is not counted.
const SWITCHES = [
  { name: "light theme", control: "theme", shown: "light-theme" },
  { name: "dark theme", control: "theme", shown: "dark-theme" },
  { name: "standard density", control: "standard", shown: "ui-density-standard" },
  { name: "large density", control: "large", shown: "ui-density-large" },
  { name: "compact density", control: "compact", shown: "ui-density-compact" },
];

/**
 * From the control's change until the page wears `shown` and the engine has recomputed the style
 * and layout of every message.
 */
function switchToLayout(page, { control, shown }) {
  return page.evaluate(
    ({ control, shown }) =>
      new Promise((resolve) => {
        const container = document.querySelector(".app-container");
        const lastMessage = document.querySelector("article.message:last-of-type");
        const observer = new MutationObserver(() => {
          if (!container.classList.contains(shown)) return;
          observer.disconnect();
          getComputedStyle(lastMessage).getPropertyValue("background-color");
          container.getBoundingClientRect();
          resolve(performance.now() - start);
        });
        observer.observe(container, { attributeFilter: ["class"] });
        const start = performance.now();
        if (control === "theme") {
          document.querySelector("#settings-section-appearance .settings-btn").click();
        } else {
          const select = document.querySelector("#setting_ui_scale");
          select.value = control;
          select.dispatchEvent(new Event("change", { bubbles: true }));
        }
      }),
    { control, shown },
  );
}

const chromium = await launchBrowser();
try {
  const page = await openPage(chromium, {
    answers: { detect_hardware: HARDWARE },
    stored: { holma_rp_chat: JSON.stringify(chat) },
  });
  await page.locator("article.message").first().waitFor();
  await page.click(".tool-button:has-text('Einstellungen')");
  await page.locator("#setting_ui_scale").waitFor({ state: "attached" });
  const figures = new Map(SWITCHES.map(({ name }) => [name, []]));
  for (let round = 0; round <= ROUNDS; round += 1) {
    for (const change of SWITCHES) {
      const ms = await switchToLayout(page, change);
      if (round > 0) figures.get(change.name).push(ms);
    }
  }
  for (const [name, runs] of figures) {
    console.log(
      `web/restyle ${name} with ${MESSAGES} messages to layout: ${median(runs).toFixed(3)} ms median`,
    );
  }
} finally {
  await chromium.close();
}
