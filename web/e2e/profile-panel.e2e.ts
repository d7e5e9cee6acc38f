import { afterAll, beforeAll, expect, inject, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";

// The profile panel in Chromium: tabs, a selection menu with the description preview beside
// the pointed-at entry, and a chosen PNG stored as the character's 600x800 WebP portrait.

declare global {
  interface Window {
    profilePanel: { readonly calls: string[]; avatarOf(id: string): string };
  }
}

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("profilePanelFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

it("switches tabs, previews a profile from its menu and stores a chosen picture as a portrait", async () => {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(server.url);

  const tabs = page.getByRole("tab");
  expect(await tabs.allTextContents()).toEqual(["Charakter", "Gruppe", "Spieler", "📚 Lore"]);
  await page.getByRole("tab", { name: "Gruppe" }).click();
  expect(await page.locator(".group-member").allTextContents()).toEqual(["Mira", "Aldric"]);
  await page.getByRole("tab", { name: "Charakter" }).click();
  expect(await page.getByRole("tab", { selected: true }).textContent()).toBe("Charakter");

  await page.locator(".zanto-select-trigger").click();
  const mira = page.getByRole("menuitemradio", { name: "Mira" });
  expect(await mira.getAttribute("aria-checked")).toBe("true");
  await mira.hover();
  const preview = page.getByRole("tooltip", { name: "Charakterbeschreibung: Mira" });
  await preview.waitFor();
  expect(await preview.locator("p").textContent()).toContain("Schmugglerin aus dem Hafen");
  const [entryBox, previewBox] = await Promise.all([mira.boundingBox(), preview.boundingBox()]);
  expect(previewBox!.x).toBeCloseTo(entryBox!.x + entryBox!.width + 12, 0);
  expect(previewBox!.width).toBe(440);
  await page.getByRole("button", { name: "Schließen" }).click();
  await preview.waitFor({ state: "detached" });
  expect(await page.locator("[role=menu]").count()).toBe(0);

  // A square picture, made by the browser itself, becomes the centred 3:4 portrait.
  const png = await page.evaluate(() => {
    const canvas = document.createElement("canvas");
    canvas.width = 1000;
    canvas.height = 1000;
    const context = canvas.getContext("2d")!;
    context.fillStyle = "#2a6";
    context.fillRect(0, 0, 1000, 1000);
    return canvas.toDataURL("image/png").split(",")[1]!;
  });
  const chooser = page.waitForEvent("filechooser");
  await page.locator(".profile-avatar").click();
  await (
    await chooser
  ).setFiles({ name: "square.png", mimeType: "image/png", buffer: Buffer.from(png, "base64") });
  await page.locator(".profile-avatar-image").waitFor();
  const stored = await page.evaluate(async () => {
    const avatar = window.profilePanel.avatarOf("mira");
    const image = new Image();
    image.src = avatar;
    await image.decode();
    return { prefix: avatar.slice(0, 23), width: image.naturalWidth, height: image.naturalHeight };
  });
  expect(stored).toEqual({ prefix: "data:image/webp;base64,", width: 600, height: 800 });
  expect(await page.locator(".profile-avatar-image").getAttribute("src")).toBe(
    await page.evaluate(() => window.profilePanel.avatarOf("mira")),
  );
  expect(errors).toEqual([]);
  await page.close();
});

it("loads a character file only on the character tab, after the warning of a plain file", async () => {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(server.url);
  const file = {
    name: "ZANTO_Charakter_Lena.zanto-profile",
    mimeType: "application/json",
    buffer: Buffer.from(
      JSON.stringify({
        format: "zanto-profile",
        formatVersion: 1,
        profileType: "character",
        appVersion: "v3.5.9",
        exportedAt: "2026-12-17T22:00:00.000Z",
        profile: { name: "Mira", prompt: "Neu." },
      }),
    ),
  };
  const load = async () => {
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "📂 Profil laden" }).click();
    await (await chooser).setFiles(file);
    await page.getByText("Diese ältere Einzeldatei ist unverschlüsselt").waitFor();
    await page.getByRole("button", { name: "Bestätigen" }).click();
  };

  await page.getByRole("tab", { name: "Spieler" }).click();
  await load();
  await page
    .getByText("Die Datei enthält Charakter statt Spieler. Lade sie im passenden Profilbereich.")
    .waitFor();
  await page.getByRole("button", { name: "OK" }).click();

  await page.getByRole("tab", { name: "Charakter" }).click();
  await load();
  await page.getByText("„Mira (2)“ wurde als neuer Charakter geladen.", { exact: false }).waitFor();
  // Switching tabs opens chats too; the load ends with the new profile's chat and one save.
  expect((await page.evaluate(() => window.profilePanel.calls)).slice(-2)).toEqual([
    "openContextChat",
    "saveAllNow",
  ]);
  await page.close();
});
