import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { BIN, type AppHome } from "./zanto-app";

// The application's stored values, written before a start through `zanto-invoke`: the same
// core and database the window uses; and read back from the database file.

export function storeValues(home: AppHome, values: Record<string, string>): void {
  const dataDir = join(String(home.env.XDG_DATA_HOME), "app.zanto.desktop");
  const requests = Object.entries(values)
    .map(([key, value]) => JSON.stringify({ cmd: "save_state", args: { key, value } }))
    .join("\n");
  const answers = execFileSync(join(BIN, "zanto-invoke"), ["--data-dir", dataDir], {
    input: `${requests}\n`,
    env: home.env,
    encoding: "utf8",
  });
  for (const answer of answers.split("\n").filter((line) => line !== "")) {
    if (!("ok" in (JSON.parse(answer) as object))) throw new Error(`not stored: ${answer}`);
  }
}

/** The stored rows, key to value, read straight from the database file. */
export function storedRows(home: AppHome): Record<string, string> {
  const database = join(String(home.env.XDG_DATA_HOME), "app.zanto.desktop", "holma_rp.db");
  // The window may be writing a batch: the read waits for it rather than failing.
  const query = ["-json", "-cmd", ".timeout 5000", database, "SELECT key, value FROM app_state"];
  const json = execFileSync("sqlite3", query, { encoding: "utf8", maxBuffer: 1 << 30 });
  const rows = (json.trim() === "" ? [] : JSON.parse(json)) as { key: string; value: string }[];
  return Object.fromEntries(rows.map((row) => [row.key, row.value]));
}
