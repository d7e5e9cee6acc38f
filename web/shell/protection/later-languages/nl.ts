import type { DataProtectionStrings } from "../data-protection-string-keys";

// The data-protection texts in Dutch.
export const DATA_PROTECTION_STRINGS_NL: DataProtectionStrings = {
  sectionTitle: "Wachtwoordbeveiliging & versleuteling",
  protected: "Privé-appgegevens zijn versleuteld",
  unprotected: "Privé-appgegevens zijn niet versleuteld",
  protectedHint:
    "Chats, profielen, groepen, Lore, scènes en privé-instellingen worden versleuteld in de lokale database opgeslagen. Het wachtwoord zelf wordt nooit opgeslagen.",
  unprotectedHint:
    "Iedereen met toegang tot deze computer of een kopie van de database kan privégegevens van ZANTO zonder verdere drempel lezen.",
  algorithm: "Methode",
  enable: "🔐 Beveiliging instellen",
  change: "🔑 Wachtwoord wijzigen",
  disable: "🔓 Beveiliging uitschakelen",
  firstTitle: "Privégegevens beschermen?",
  firstFreshHint:
    "ZANTO kan je toekomstige chats en profielen met een wachtwoord versleutelen. Dat wordt vooral aanbevolen voor laptops.",
  firstExistingHint:
    "ZANTO heeft bestaande privé-appgegevens gevonden. Je kunt ze nu in één veilige bewerking versleutelen.",
  protectNow: "Nu beschermen",
  later: "Later beslissen",
  setupTitle: "Wachtwoordbeveiliging instellen",
  setupHint:
    "Kies minstens 10 tekens. Zonder dit wachtwoord kunnen de gegevens niet worden hersteld.",
  unlockTitle: "ZANTO ontgrendelen",
  unlockHint:
    "Voer je wachtwoord in. Chats, profielen en andere privégegevens worden pas daarna geladen.",
  changeTitle: "Wachtwoord wijzigen",
  changeHint:
    "Het nieuwe wachtwoord beschermt dezelfde willekeurige gegevenssleutel; versleutelde chatgegevens hoeven niet opnieuw te worden geschreven.",
  disableTitle: "Wachtwoordbeveiliging uitschakelen",
  disableHint: "Privégegevens worden daarna weer onversleuteld op deze computer opgeslagen.",
  backupExportTitle: "Versleutelde back-up",
  backupExportHint:
    "Stel een wachtwoord in voor deze back-up. Het mag afwijken van het app-wachtwoord en kan niet worden hersteld.",
  backupImportTitle: "Back-up ontgrendelen",
  backupImportHint: "Voer het wachtwoord in waarmee dit back-upbestand is versleuteld.",
  legacyBackupWarning:
    "Deze oudere JSON-back-up is niet versleuteld. Hij kan persoonlijke chats en profielen als platte tekst bevatten. Toch importeren?",
  password: "Wachtwoord",
  currentPassword: "Huidig wachtwoord",
  newPassword: "Nieuw wachtwoord",
  confirmPassword: "Wachtwoord herhalen",
  show: "Tonen",
  hide: "Verbergen",
  continue: "Doorgaan",
  cancel: "Annuleren",
  exit: "ZANTO afsluiten",
  working: "Gegevens worden veilig verwerkt …",
  minLength: "Het wachtwoord moet minstens 10 tekens lang zijn.",
  mismatch: "De twee wachtwoorden komen niet overeen.",
  enabledSuccess: "Wachtwoordbeveiliging is actief. Privé-appgegevens zijn nu versleuteld.",
  changedSuccess: "Het wachtwoord is gewijzigd.",
  disabledSuccess:
    "Wachtwoordbeveiliging is uitgeschakeld. Lokale appgegevens zijn weer onversleuteld.",
  backupExportSuccess:
    "De versleutelde back-up is gemaakt. Bewaar het wachtwoord ervan apart en veilig.",
};
