import type { SystemInfo } from "../ai";

// What the native side's system-information reader answers, for tests that play the host
// channel: the page's health poll asks for it whenever its interval comes round, which on a busy
// machine happens inside even a short test, and the page cannot read `null` as figures.
export const MACHINE_FIGURES: SystemInfo = {
  ram_total: 32_000,
  ram_used: 12_000,
  vram_used: 0,
  vram_total: 0,
  vram_available: false,
  gpus: [],
  cpu_cores: 8,
  cpu_physical_cores: 4,
  cpu_name: "Test CPU",
  os_name: "Debian GNU/Linux 12 (bookworm)",
};
