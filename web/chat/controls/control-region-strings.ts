import type { Language } from "../../shell/languages";

// Texts of the two regions that can be folded away: the control drawer and the composer's
// message-from bar.

export interface ControlRegionStrings {
  readonly region: string;
  readonly show: string;
  readonly hide: string;
  readonly senderRegion: string;
  readonly senderShow: string;
  readonly senderHide: string;
}

export const CONTROL_REGION_STRINGS: Readonly<Record<Language, ControlRegionStrings>> = {
  de: {
    region: "Chat-Bedienbereich",
    show: "Bedienbereich einblenden",
    hide: "Bedienbereich ausblenden",
    senderRegion: "Nachricht-von-Leiste",
    senderShow: "Nachricht-von-Leiste einblenden",
    senderHide: "Nachricht-von-Leiste ausblenden",
  },
  en: {
    region: "Chat control area",
    show: "Show control area",
    hide: "Hide control area",
    senderRegion: "Message-from bar",
    senderShow: "Show message-from bar",
    senderHide: "Hide message-from bar",
  },
  fr: {
    region: "Zone de commande du chat",
    show: "Afficher la zone de commande",
    hide: "Masquer la zone de commande",
    senderRegion: "Barre « Message de »",
    senderShow: "Afficher la barre « Message de »",
    senderHide: "Masquer la barre « Message de »",
  },
  es: {
    region: "Área de control del chat",
    show: "Mostrar el área de control",
    hide: "Ocultar el área de control",
    senderRegion: "Barra «Mensaje de»",
    senderShow: "Mostrar la barra «Mensaje de»",
    senderHide: "Ocultar la barra «Mensaje de»",
  },
  it: {
    region: "Area comandi della chat",
    show: "Mostra l’area comandi",
    hide: "Nascondi l’area comandi",
    senderRegion: "Barra «Messaggio da»",
    senderShow: "Mostra la barra «Messaggio da»",
    senderHide: "Nascondi la barra «Messaggio da»",
  },
  pl: {
    region: "Panel sterowania czatu",
    show: "Pokaż panel sterowania",
    hide: "Ukryj panel sterowania",
    senderRegion: "Pasek „Wiadomość od”",
    senderShow: "Pokaż pasek „Wiadomość od”",
    senderHide: "Ukryj pasek „Wiadomość od”",
  },
  nl: {
    region: "Chatbedieningsgebied",
    show: "Bedieningsgebied tonen",
    hide: "Bedieningsgebied verbergen",
    senderRegion: "Balk ‘Bericht van’",
    senderShow: "Balk ‘Bericht van’ tonen",
    senderHide: "Balk ‘Bericht van’ verbergen",
  },
};
