export { repairMojibake } from "./mojibake";
export { createTextRepair, type TextRepair } from "./text-repair-watcher";
