import { repairMojibake } from "./mojibake";

// Regions whose text belongs to the user or to the model: repairing it would change what they
// wrote, and the live generation text changes too often to be worth scoring.
const EXEMPT_REGIONS =
  ".message, .edit-box, .proofread-columns, .generation-live-text, textarea, input, [contenteditable='true']";

const REPAIRED_ATTRIBUTES = ["title", "placeholder", "aria-label"] as const;

export function isTextRepairExempt(node: Node): boolean {
  const element = node.nodeType === Node.ELEMENT_NODE ? (node as Element) : node.parentElement;
  return element?.closest(EXEMPT_REGIONS) != null;
}

/** Repairs a text node, or an element's three descriptive attributes and then its subtree. */
export function repairNodeText(node: Node): void {
  if (node.nodeType === Node.TEXT_NODE) {
    if (isTextRepairExempt(node)) return;
    const text = node.nodeValue ?? "";
    const repaired = repairMojibake(text);
    // Writing back only real changes ends the cascade of our own change records.
    if (repaired !== text) node.nodeValue = repaired;
    return;
  }
  if (node.nodeType !== Node.ELEMENT_NODE) return;
  const element = node as Element;
  // Attributes are repaired on exempt elements too: a message's tooltip is our text, not theirs.
  for (const name of REPAIRED_ATTRIBUTES) {
    const value = element.getAttribute(name);
    if (!value) continue;
    const repaired = repairMojibake(value);
    if (repaired !== value) element.setAttribute(name, repaired);
  }
  for (const child of Array.from(element.childNodes)) repairNodeText(child);
}

function repairChanges(records: readonly MutationRecord[]): void {
  for (const record of records) {
    if (record.type === "characterData" || record.type === "attributes") {
      repairNodeText(record.target);
    } else {
      for (const added of Array.from(record.addedNodes)) repairNodeText(added);
    }
  }
}

export interface TextRepair {
  /** Repairs the page's root element once and watches it from then on; replaces an earlier watch. */
  readonly installTextRepair: (document: Document) => void;
  readonly disconnect: () => void;
}

/** The page's one text-repair watcher. */
export function createTextRepair(): TextRepair {
  let textRepairObserver: MutationObserver | null = null;
  const disconnect = () => {
    textRepairObserver?.disconnect();
    textRepairObserver = null;
  };
  return {
    installTextRepair(document) {
      const root = document.querySelector(".app-container");
      if (!root) return;
      repairNodeText(root);
      disconnect();
      textRepairObserver = new MutationObserver(repairChanges);
      textRepairObserver.observe(root, {
        childList: true,
        subtree: true,
        characterData: true,
        attributes: true,
        attributeFilter: [...REPAIRED_ATTRIBUTES],
      });
    },
    disconnect,
  };
}
