import type { InputModeTexts } from "../input-mode-text-keys";

// The player input mode's first-screen texts in Italian.

const EXAMPLE_IT = "*Sorrido.* «Che bello vederti.» Spero che non noti il mio nervosismo.";

export const INPUT_MODE_TEXTS_IT: InputModeTexts = {
  setupTitle: "Come vuoi scrivere i turni del giocatore?",
  setupIntro:
    "Questa scelta importante è necessaria prima della prima chat. Puoi cambiarla in qualsiasi momento nelle Impostazioni.",
  classicName: "Classica – narrazione libera",
  classicDescription:
    "L’intero testo del giocatore viene inviato invariato come contesto della scena. Il parlato può stare tra virgolette o essere descritto nella narrazione; gli asterischi sono facoltativi.",
  classicExample: EXAMPLE_IT,
  classicTradeoff:
    "Semplice e libera, ma tecnicamente meno rigorosa: il modello vede anche i pensieri narrati e deve solo non trattarli come uditi.",
  strictName: "Rigorosa – riservatezza tecnica dei pensieri",
  strictDescription:
    "Le virgolette doppie segnano il parlato, gli asterischi singoli le azioni visibili. Il testo non marcato resta privato e non viene inviato all’IA testuale.",
  strictExample: EXAMPLE_IT,
  strictTradeoff:
    "Protezione più forte, ma le azioni visibili vanno sempre messe tra asterischi singoli.",
  appliesToAllChats:
    "Il metodo scelto vale per tutta l’app, per le chat normali esistenti e nuove.",
  composerClassic: "Classica · narrazione libera · conta anche il parlato descritto",
  composerStrict:
    "Rigorosa · «Parlato» udibile · *Azione* visibile · il testo non marcato resta privato",
};
