import { pick, UI_LANGUAGES, type Language, type LanguageTable } from "../shell/languages";

// Why a story text had to go. A notice is stored in the language of the moment it was set and
// never translated later.

const PRIVACY_NOTICE: LanguageTable<string> = {
  de: "Die bisherige Handlung wurde wegen der neuen Gedankensperre verworfen und muss datenschutzsicher neu aufgebaut werden.",
  en: "The previous storyline was discarded for the new thought-privacy boundary and must be rebuilt safely.",
  fr: "L’histoire précédente a été écartée en raison de la nouvelle protection des pensées et doit être reconstruite en toute confidentialité.",
  es: "La historia anterior se descartó por la nueva protección de pensamientos y debe reconstruirse de forma segura.",
  it: "La trama precedente è stata scartata per la nuova protezione dei pensieri e deve essere ricostruita in modo sicuro.",
  pl: "Dotychczasowa fabuła została odrzucona z powodu nowej ochrony myśli i musi zostać bezpiecznie odbudowana.",
  nl: "De vorige verhaallijn is verworpen vanwege de nieuwe gedachtebescherming en moet veilig opnieuw worden opgebouwd.",
};

const INPUT_MODE_NOTICE: LanguageTable<string> = {
  de: "Die Eingabemethode wurde geändert. Die bisherige Handlung muss aus den unveränderten Chatnachrichten passend neu aufgebaut werden.",
  en: "The input method changed. Story so far must be rebuilt from the unchanged chat messages.",
  fr: "La méthode de saisie a changé. L’histoire jusqu’ici doit être reconstruite à partir des messages inchangés du chat.",
  es: "El método de entrada cambió. La historia hasta ahora debe reconstruirse a partir de los mensajes sin cambios del chat.",
  it: "Il metodo di inserimento è cambiato. La trama finora deve essere ricostruita dai messaggi invariati della chat.",
  pl: "Zmieniono metodę wprowadzania. Dotychczasową fabułę trzeba odbudować z niezmienionych wiadomości czatu.",
  nl: "De invoermethode is gewijzigd. Het verhaal tot nu toe moet opnieuw worden opgebouwd uit de ongewijzigde chatberichten.",
};

const LANGUAGE_NOTICE: LanguageTable<string> = {
  de: "Die bisherige Handlung enthielt Text außerhalb der gewählten Sprache {language}. Sie wurde aus dem aktiven KI-Kontext entfernt und als früherer Stand gesichert. Erstelle sie einmal vollständig aus dem Chat neu.",
  en: "The Story so far contained text outside the selected language {language}. It was removed from the active AI context and kept as a previous version. Rebuild it once from the full chat.",
  fr: "L’histoire jusqu’ici contenait du texte hors de la langue choisie {language}. Elle a été retirée du contexte actif de l’IA et conservée comme version précédente. Reconstruis-la une fois à partir de tout le chat.",
  es: "La historia hasta ahora contenía texto fuera del idioma elegido {language}. Se quitó del contexto activo de la IA y se guardó como versión anterior. Vuelve a crearla una vez a partir de todo el chat.",
  it: "La trama finora conteneva testo al di fuori della lingua scelta {language}. È stata rimossa dal contesto attivo dell’IA e conservata come versione precedente. Ricreala una volta dall’intera chat.",
  pl: "Dotychczasowa fabuła zawierała tekst spoza wybranego języka {language}. Usunięto ją z aktywnego kontekstu SI i zachowano jako wcześniejszą wersję. Utwórz ją raz od nowa z całego czatu.",
  nl: "Het verhaal tot nu toe bevatte tekst buiten de gekozen taal {language}. Het is uit de actieve AI-context verwijderd en als eerdere versie bewaard. Bouw het één keer opnieuw op uit de volledige chat.",
};

export function privacyNotice(language: string): string {
  return pick(PRIVACY_NOTICE, language);
}

export function inputModeNotice(language: string): string {
  return pick(INPUT_MODE_NOTICE, language);
}

export function languageNotice(language: Language): string {
  return pick(LANGUAGE_NOTICE, language).replace("{language}", UI_LANGUAGES[language].name);
}
