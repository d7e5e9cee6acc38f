// When the processes a program started were started, read from /proc: the kernel keeps each
// process's start in clock ticks since boot (a hundredth of a second on Linux), so the offsets
// are as fine as that.
import { readdirSync, readFileSync } from "node:fs";

const TICK_MS = 10;

function statusOf(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  // The fields after the command name, which may itself hold spaces and parentheses.
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  return { parent: Number(fields[1]), startTicks: Number(fields[19]) };
}

function runningProcesses() {
  const processes = [];
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const args = readFileSync(`/proc/${name}/cmdline`, "utf8").split("\0");
      processes.push({ pid: Number(name), args, ...statusOf(name) });
    } catch {
      // the process ended while the list was read
    }
  }
  return processes;
}

/**
 * The processes below `root` (children, theirs, …) with their command line and their start in
 * milliseconds after `root`'s own start.
 */
export function descendantStarts(root) {
  const rootStart = statusOf(root).startTicks;
  const processes = runningProcesses();
  const family = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const process of processes) {
      if (!family.has(process.pid) && family.has(process.parent)) {
        family.add(process.pid);
        grew = true;
      }
    }
  }
  return processes
    .filter((process) => process.pid !== root && family.has(process.pid))
    .map(({ args, startTicks }) => ({ args, afterRootMs: (startTicks - rootStart) * TICK_MS }));
}
