import type { ChatControlLayoutStrings } from "../chat-control-layout-string-keys";

// The chat control layouts' texts in Dutch.
export const CHAT_CONTROL_LAYOUT_STRINGS_NL: ChatControlLayoutStrings = {
  settingsTitle: "Indeling van de chatbediening",
  settingsHint:
    "Klassiek behoudt de vertrouwde interface. De drie compacte varianten laten meer zichtbare chathoogte over, vooral op 16:9-laptops.",
  classicToolbarHint: "Het werkbalkontwerp hieronder geldt alleen voor de klassieke indeling.",
  aiStatus: "AI-status",
  lore: "Lore",
  tools: "Hulpmiddelen",
  layouts: {
    classic: {
      name: "Klassiek (standaard)",
      description:
        "Het bestaande ZANTO-ontwerp met aparte rijen voor lore, status, werkbalk en afzender.",
    },
    single: {
      name: "Compacte enkele balk",
      description:
        "Afzender, hoofdacties en drie hulpmiddelmenu’s in één smalle, altijd zichtbare balk.",
    },
    double: {
      name: "Compact in twee rijen",
      description: "Status en hoofdacties boven; invoer en één gedeeld hulpmiddelmenu eronder.",
    },
    minimal: {
      name: "Minimaal met hulpmiddelmenu",
      description:
        "Maximale chatruimte; alleen statuslabels, invoer en hoofdacties blijven zichtbaar.",
    },
  },
};
