import { signal } from "@preact/signals";
import { describe, expect, it, vi } from "vitest";
import { filterModelFamilies } from "./help-content";
import { createHelpModel } from "./help-model";

// A body whose top sits at 100 px in the window, holding sections whose tops are given in the
// window's coordinates while the body is at its current offset.

function helpWith(sectionTops: Record<string, number>, scrollTop = 0) {
  const calls: string[] = [];
  const helpOpen = signal(false);
  const help = createHelpModel({
    helpOpen,
    stopOpenTheater: () => calls.push("stopTheater"),
    saveBeforeOpening: () => {
      calls.push("save");
      return Promise.resolve();
    },
    closeOtherViews: () => calls.push("closeOthers"),
    commitAndSave: (change) => {
      change();
      calls.push("commitAndSave");
      return Promise.resolve();
    },
    afterRender: () => Promise.resolve(),
  });
  const body = document.createElement("div");
  body.getBoundingClientRect = () => ({ top: 100 }) as DOMRect;
  body.scrollTop = scrollTop;
  const scrollTo = vi.fn((options: ScrollToOptions) => {
    body.scrollTop = options.top ?? 0;
  });
  body.scrollTo = scrollTo as typeof body.scrollTo;
  for (const [id, top] of Object.entries(sectionTops)) {
    const section = document.createElement("section");
    section.id = id;
    section.getBoundingClientRect = () => ({ top }) as DOMRect;
    body.append(section);
  }
  document.body.append(body);
  const dialog = document.createElement("div");
  dialog.scrollTop = 40;
  const closeButton = document.createElement("button");
  document.body.append(closeButton);
  Object.assign(help.elements, { body, dialog, closeButton });
  return { help, helpOpen, body, dialog, closeButton, calls, scrollTo };
}

describe("jumping to a help section", () => {
  it.each([
    ["a section further down", "section-5", 500, 900, 1_284],
    ["the first section from the top", "section-1", 0, 110, 0],
    ["a section above the view", "section-2", 800, -300, 384],
  ])("puts %s 16 px below the body's top", (_case, id, scrollTop, top, expected) => {
    const page = helpWith({ [id]: top }, scrollTop);
    page.help.scrollHelpToSection(id, true);
    expect(page.scrollTo).toHaveBeenCalledWith({ top: expected, behavior: "smooth" });
    expect(page.dialog.scrollTop).toBe(0);
  });

  it.each([
    ["an unknown section", "section-99"],
    ["no section", ""],
  ])("opens %s at the top", async (_case, id) => {
    const page = helpWith({ "section-1": 300 }, 700);
    await page.help.openHelp(id);
    expect(page.body.scrollTop).toBe(0);
  });
});

describe("opening and closing the help", () => {
  it("stops the theater, saves, closes the others, then opens and takes the focus", async () => {
    const page = helpWith({ "section-8": 400 });
    await page.help.openHelp("section-8");
    expect(page.calls).toEqual(["stopTheater", "save", "closeOthers"]);
    expect(page.helpOpen.value).toBe(true);
    expect(page.scrollTo).toHaveBeenCalledWith({ top: 284, behavior: "auto" });
    expect(document.activeElement).toBe(page.closeButton);
  });

  it("closes on Escape through a save and keeps the key from the page", () => {
    const page = helpWith({});
    page.helpOpen.value = true;
    const event = new KeyboardEvent("keydown", { key: "Escape", cancelable: true });
    page.help.onHelpKeydown(event);
    expect(event.defaultPrevented).toBe(true);
    expect(page.helpOpen.value).toBe(false);
    expect(page.calls).toEqual(["commitAndSave"]);
  });
});

describe("searching the model directory", () => {
  const catalog = [
    { series: "Qwen2.5", baseFamily: "Qwen", aliases: "", examples: "Qwen2.5-7B-Instruct" },
    { series: "Magnum v4", baseFamily: "Mistral", aliases: "magnum", examples: "" },
    { series: "Stheno", baseFamily: "Llama 3", aliases: "", examples: "L3-8B-Stheno" },
  ];
  it.each([
    ["QWEN", ["Qwen2.5"]],
    ["qwen", ["Qwen2.5"]],
    ["   ", ["Qwen2.5", "Magnum v4", "Stheno"]],
    ["llama", ["Stheno"]],
    ["nothing like it", []],
  ])("finds %j: %j", (query, series) => {
    expect(filterModelFamilies(query, catalog).map((row) => row.series)).toEqual(series);
  });
});
