// Texts of the chat-template settings and status, in German and English; every other page
// language shows the English texts.
import { pickEnglish, type EnglishBackedTable } from "../shell/languages";

export interface ChatTemplateStrings {
  title: string;
  hint: string;
  profile: string;
  model: string;
  mode: string;
  auto: string;
  jinja: string;
  manual: string;
  adapter: string;
  ownAdapter: string;
  noAdapter: string;
  unavailable: string;
  noExecutable: string;
  noTemplate: string;
  noModel: string;
  restart: string;
  active: string;
  external: string;
  unverified: string;
  stopped: string;
  settings: string;
  version: string;
  flags: string;
  profileName: string;
  selectedAdapter: string;
  jinjaEnabled: string;
  error: string;
}

export const CHAT_TEMPLATE_STRINGS: EnglishBackedTable<ChatTemplateStrings> = {
  de: {
    title: "Chat-Template & Formatierung",
    hint: "Das Template formatiert technisch die Rollen system, user und assistant für das Modell. Es fügt keine Rollenspielanweisungen hinzu.",
    profile: "Modellprofil / Geltungsbereich",
    model: "Dieses GGUF-Modell (eigene Auswahl)",
    mode: "Template-Modus",
    auto: "Automatisch (AutoGuess)",
    jinja: "GGUF-Vorlage (Jinja)",
    manual: "Manueller Chat-Completions-Adapter",
    adapter: "Adapterdatei",
    ownAdapter: "Eigene JSON-Datei wählen",
    noAdapter: "Adapter auswählen",
    unavailable: "Die gewählte KoboldCpp-EXE unterstützt diesen Modus nicht.",
    noExecutable: "Wähle eine KoboldCpp-EXE, um die unterstützten Optionen und Adapter zu prüfen.",
    noTemplate: "Die gewählte GGUF-Datei enthält keine verwendbare Chat-Vorlage.",
    noModel: "Die GGUF-Vorlage wird beim Modellstart geprüft.",
    restart: "Neustart von KoboldCpp erforderlich, damit die gespeicherte Auswahl aktiv wird.",
    active: "Laufender Backend-Start",
    external: "Externes Backend: Das aktive Chat-Template kann nicht ermittelt werden.",
    unverified: "Startoption übergeben; tatsächliche Template-Aktivierung ist nicht überprüfbar.",
    stopped: "Kein Backend gestartet.",
    settings: "Gewählte Einstellung",
    version: "KoboldCpp-Version",
    flags: "Template-Startparameter",
    profileName: "Profil",
    selectedAdapter: "Adapter",
    jinjaEnabled: "Jinja beim Start übergeben",
    error: "Letzter Template-Fehler",
  },
  en: {
    title: "Chat template & formatting",
    hint: "The template formats the system, user and assistant roles for the model. It does not add roleplay instructions.",
    profile: "Model profile / scope",
    model: "This GGUF model (individual selection)",
    mode: "Template mode",
    auto: "Automatic (AutoGuess)",
    jinja: "GGUF template (Jinja)",
    manual: "Manual chat completions adapter",
    adapter: "Adapter file",
    ownAdapter: "Choose custom JSON file",
    noAdapter: "Choose adapter",
    unavailable: "The selected KoboldCpp executable does not support this mode.",
    noExecutable: "Select a KoboldCpp executable to inspect supported options and adapters.",
    noTemplate: "The selected GGUF file has no usable chat template.",
    noModel: "The GGUF template is checked when the model starts.",
    restart: "Restart KoboldCpp to apply the saved setting.",
    active: "Running backend startup",
    external: "External backend: active chat template cannot be determined.",
    unverified: "Startup flag passed; actual template activation cannot be verified.",
    stopped: "No backend started.",
    settings: "Selected setting",
    version: "KoboldCpp version",
    flags: "Template startup flags",
    profileName: "Profile",
    selectedAdapter: "Adapter",
    jinjaEnabled: "Jinja flag passed at startup",
    error: "Last template error",
  },
};

export function chatTemplateStrings(language: string): ChatTemplateStrings {
  return pickEnglish(CHAT_TEMPLATE_STRINGS, language);
}
