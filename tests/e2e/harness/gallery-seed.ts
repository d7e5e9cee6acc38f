import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

// One stored state that gives every view of the gallery something to show: a long chat with a
// scene picture, a free chat and a story so far, places and knowledge in the lorebook, scenes, and a theater
// performance that has played. English, with the data-protection offer already answered.

const SCENE_PICTURE = fileURLToPath(
  new URL("../../../tools/stix-pictures/renderings/level-01.png", import.meta.url),
);

const CHAT_TURNS = 60;

const messages = Array.from({ length: CHAT_TURNS }, (_, index) =>
  index % 2 === 0
    ? {
        role: "user",
        charId: null,
        content: `Mara walks along the harbour wall for the ${index + 1}. time and asks about the lighthouse keeper.`,
      }
    : {
        role: "ai",
        charId: "keeper",
        content:
          `*The keeper looks up from his nets.* "The light has burned every night for forty years," he says. ` +
          `"Only once did it go dark, the winter the ${index}. ship ran aground on the rocks below the cliff." ` +
          "He points at the tower, where the gulls circle above the gallery.",
      },
);

const lorebook = [
  {
    id: "lore_harbour",
    name: "Harbour of Kelm",
    keywords: "harbour, Kelm, quay",
    content: "A small fishing harbour under the cliffs. ".repeat(40),
    category: "location",
    enabled: true,
    locationOwners: [{ kind: "character", id: "keeper" }],
  },
  {
    id: "lore_tower",
    name: "Lighthouse",
    keywords: "lighthouse, tower, light",
    content: "The lighthouse stands on the northern rock; its lamp is lit at dusk.",
    category: "location",
    parentLocationId: "lore_harbour",
    enabled: true,
  },
  ...Array.from({ length: 24 }, (_, index) => ({
    id: `lore_${index}`,
    name: `Harbour tale ${index + 1}`,
    keywords: `tale${index}, legend ${index}`,
    content: `An old story the fishermen of Kelm tell about the sea, number ${index + 1}.`,
    category: "general",
    enabled: index % 3 !== 0,
  })),
];

const sceneBook = Array.from({ length: 8 }, (_, index) => ({
  id: `scene_${index}`,
  title: `Storm night ${index + 1}`,
  content: `The storm breaks over the harbour. Waves climb the quay and the lamp flickers. (${index + 1})`,
}));

const theater = {
  id: "theater_gallery",
  title: "Evening at the lighthouse",
  scenario:
    "A stormy evening at the lighthouse of Kelm; the keeper and a stranger wait for a ship.",
  openingText: "Somebody knocks at the door of the tower.",
  roles: [
    { id: "r_keeper", name: "Keeper", prompt: "The old keeper of the light." },
    {
      id: "r_stranger",
      name: "Stranger",
      prompt: "A wet traveller with a secret.",
    },
  ],
  messages: Array.from({ length: 12 }, (_, index) => ({
    id: `t_${index}`,
    roleId: index % 2 === 0 ? "r_keeper" : "r_stranger",
    content:
      index % 2 === 0
        ? `Keeper: "Come in, the storm will not wait for you." (${index + 1})`
        : `Stranger: "I have come for the light, not for shelter." (${index + 1})`,
  })),
  nextRoleIndex: 0,
};

/** The stored values, key by key, as the window reads them at its start. */
export function galleryState(): Record<string, string> {
  const picture = `data:image/png;base64,${readFileSync(SCENE_PICTURE).toString("base64")}`;
  return {
    setting_language: "en",
    setting_security_offer_seen: "true",
    setting_player_input_mode: "classic",
    setting_ui_scale: "standard",
    setting_light_mode: "false",
    holma_rp_chars: JSON.stringify([
      {
        id: "keeper",
        name: "Keeper Alder",
        prompt: "The old keeper of the lighthouse of Kelm, gruff and kind.",
        first_message: "The keeper nods towards the stairs.",
      },
    ]),
    holma_rp_players: JSON.stringify([{ id: "mara", name: "Mara", prompt: "A young sailor." }]),
    holma_rp_chats_v2: JSON.stringify([
      {
        id: "chat_gallery",
        title: "The lighthouse of Kelm",
        mode: "roleplay",
        charId: "keeper",
        playerId: "mara",
        messages,
        sceneImage: picture,
        activeLocationLoreId: "lore_tower",
      },
      {
        id: "chat_free",
        title: "Questions about the sea",
        mode: "free",
        playerId: "mara",
        messages: messages.slice(0, 4),
      },
    ]),
    holma_rp_active_chat: "chat_gallery",
    holma_rp_lorebook: JSON.stringify(lorebook),
    holma_rp_scenebook: JSON.stringify(sceneBook),
    holma_rp_theater_sessions: JSON.stringify([theater]),
    holma_rp_active_theater_session: theater.id,
  };
}
