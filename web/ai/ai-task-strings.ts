// Texts of the one-shot AI tasks while they run: their titles, phases and the pastime button.
import type { LanguageTable } from "../shell/languages";

export interface AiTaskStrings {
  preparing: string;
  waiting: string;
  cancelling: string;
  elapsed: string;
  cancel: string;
  play: string;
  autoPrompt: string;
  promptTranslation: string;
  proofreading: string;
  draftEnhancement: string;
  messageRewrite: string;
  sceneRewrite: string;
  sceneDraft: string;
  loreDraft: string;
  storyline: string;
  imageGeneration: string;
}

export const AI_TASK_STRINGS: LanguageTable<AiTaskStrings> = {
  de: {
    preparing: "Anfrage wird vorbereitet",
    waiting: "Die KI arbeitet …",
    cancelling: "Abbruch wird ausgeführt …",
    elapsed: "Laufzeit",
    cancel: "Abbrechen",
    play: "Zeitvertreib",
    autoPrompt: "Bildprompt wird erstellt",
    promptTranslation: "Bildprompt wird übersetzt",
    proofreading: "Text wird geprüft",
    draftEnhancement: "Spielertext wird ausgestaltet",
    messageRewrite: "Nachricht wird umgeschrieben",
    sceneRewrite: "Szene wird umgeschrieben",
    sceneDraft: "Szene wird erstellt",
    loreDraft: "Lore-Text wird erstellt",
    storyline: "Handlungsverlauf wird aktualisiert",
    imageGeneration: "Szenenbild wird generiert",
  },
  en: {
    preparing: "Preparing request",
    waiting: "The AI is working …",
    cancelling: "Stopping generation …",
    elapsed: "Elapsed",
    cancel: "Cancel",
    play: "Pass the time",
    autoPrompt: "Creating image prompt",
    promptTranslation: "Translating image prompt",
    proofreading: "Checking text",
    draftEnhancement: "Expanding player text",
    messageRewrite: "Rewriting message",
    sceneRewrite: "Rewriting scene",
    sceneDraft: "Creating scene",
    loreDraft: "Creating lore text",
    storyline: "Updating story so far",
    imageGeneration: "Generating scene image",
  },
  fr: {
    preparing: "Préparation de la requête",
    waiting: "L’IA travaille …",
    cancelling: "Annulation en cours …",
    elapsed: "Durée",
    cancel: "Annuler",
    play: "Passer le temps",
    autoPrompt: "Création du prompt d’image",
    promptTranslation: "Traduction du prompt d’image",
    proofreading: "Vérification du texte",
    draftEnhancement: "Enrichissement du texte du joueur",
    messageRewrite: "Réécriture du message",
    sceneRewrite: "Réécriture de la scène",
    sceneDraft: "Création de la scène",
    loreDraft: "Création du texte de lore",
    storyline: "Mise à jour de l’histoire jusqu’ici",
    imageGeneration: "Génération de l’image de la scène",
  },
  es: {
    preparing: "Preparando la solicitud",
    waiting: "La IA está trabajando …",
    cancelling: "Cancelando …",
    elapsed: "Tiempo",
    cancel: "Cancelar",
    play: "Pasar el rato",
    autoPrompt: "Creando el prompt de imagen",
    promptTranslation: "Traduciendo el prompt de imagen",
    proofreading: "Revisando el texto",
    draftEnhancement: "Ampliando el texto del jugador",
    messageRewrite: "Reescribiendo el mensaje",
    sceneRewrite: "Reescribiendo la escena",
    sceneDraft: "Creando la escena",
    loreDraft: "Creando el texto de lore",
    storyline: "Actualizando la historia hasta ahora",
    imageGeneration: "Generando la imagen de la escena",
  },
  it: {
    preparing: "Preparazione della richiesta",
    waiting: "L’IA sta lavorando …",
    cancelling: "Annullamento in corso …",
    elapsed: "Durata",
    cancel: "Annulla",
    play: "Passatempo",
    autoPrompt: "Creazione del prompt immagine",
    promptTranslation: "Traduzione del prompt immagine",
    proofreading: "Controllo del testo",
    draftEnhancement: "Ampliamento del testo del giocatore",
    messageRewrite: "Riscrittura del messaggio",
    sceneRewrite: "Riscrittura della scena",
    sceneDraft: "Creazione della scena",
    loreDraft: "Creazione del testo lore",
    storyline: "Aggiornamento della trama finora",
    imageGeneration: "Generazione dell’immagine della scena",
  },
  pl: {
    preparing: "Przygotowywanie zapytania",
    waiting: "AI pracuje …",
    cancelling: "Przerywanie …",
    elapsed: "Czas",
    cancel: "Anuluj",
    play: "Rozrywka",
    autoPrompt: "Tworzenie promptu obrazu",
    promptTranslation: "Tłumaczenie promptu obrazu",
    proofreading: "Sprawdzanie tekstu",
    draftEnhancement: "Rozbudowywanie tekstu gracza",
    messageRewrite: "Przepisywanie wiadomości",
    sceneRewrite: "Przepisywanie sceny",
    sceneDraft: "Tworzenie sceny",
    loreDraft: "Tworzenie tekstu lore",
    storyline: "Aktualizowanie dotychczasowej fabuły",
    imageGeneration: "Generowanie obrazu sceny",
  },
  nl: {
    preparing: "Verzoek wordt voorbereid",
    waiting: "De AI is bezig …",
    cancelling: "Wordt afgebroken …",
    elapsed: "Looptijd",
    cancel: "Annuleren",
    play: "Tijdverdrijf",
    autoPrompt: "Afbeeldingsprompt wordt gemaakt",
    promptTranslation: "Afbeeldingsprompt wordt vertaald",
    proofreading: "Tekst wordt gecontroleerd",
    draftEnhancement: "Spelerstekst wordt uitgewerkt",
    messageRewrite: "Bericht wordt herschreven",
    sceneRewrite: "Scène wordt herschreven",
    sceneDraft: "Scène wordt gemaakt",
    loreDraft: "Lore-tekst wordt gemaakt",
    storyline: "Verhaal tot nu toe wordt bijgewerkt",
    imageGeneration: "Scèneafbeelding wordt gegenereerd",
  },
};
