import type { DataProtectionStrings } from "../data-protection-string-keys";

// The data-protection texts in Italian.
export const DATA_PROTECTION_STRINGS_IT: DataProtectionStrings = {
  sectionTitle: "Protezione con password e crittografia",
  protected: "I dati privati dell’app sono crittografati",
  unprotected: "I dati privati dell’app non sono crittografati",
  protectedHint:
    "Chat, profili, gruppi, Lore, scene e impostazioni private sono crittografati nel database locale. La password non viene mai salvata.",
  unprotectedHint:
    "Chiunque abbia accesso a questo computer o a una copia del database può leggere i dati privati di ZANTO senza altre barriere.",
  algorithm: "Metodo",
  enable: "🔐 Configura protezione",
  change: "🔑 Cambia password",
  disable: "🔓 Disattiva protezione",
  firstTitle: "Proteggere i dati privati?",
  firstFreshHint:
    "ZANTO può crittografare le tue chat e i tuoi profili futuri con una password. È consigliato soprattutto per i portatili.",
  firstExistingHint:
    "ZANTO ha trovato dati privati esistenti. Puoi crittografarli ora in un’unica operazione sicura.",
  protectNow: "Proteggi ora",
  later: "Decidi più tardi",
  setupTitle: "Configura la protezione con password",
  setupHint:
    "Scegli almeno 10 caratteri. Senza questa password i dati non possono essere recuperati.",
  unlockTitle: "Sblocca ZANTO",
  unlockHint:
    "Inserisci la password. Chat, profili e altri dati privati vengono caricati solo dopo.",
  changeTitle: "Cambia password",
  changeHint:
    "La nuova password protegge la stessa chiave dati casuale; i dati delle chat crittografati non devono essere riscritti.",
  disableTitle: "Disattiva la protezione con password",
  disableHint: "I dati privati verranno poi di nuovo salvati non crittografati su questo computer.",
  backupExportTitle: "Backup crittografato",
  backupExportHint:
    "Imposta una password per questo backup. Può essere diversa dalla password dell’app e non può essere recuperata.",
  backupImportTitle: "Sblocca backup",
  backupImportHint: "Inserisci la password usata per crittografare questo file di backup.",
  legacyBackupWarning:
    "Questo vecchio backup JSON non è crittografato. Può contenere chat e profili personali in chiaro. Importarlo comunque?",
  password: "Password",
  currentPassword: "Password attuale",
  newPassword: "Nuova password",
  confirmPassword: "Ripeti password",
  show: "Mostra",
  hide: "Nascondi",
  continue: "Continua",
  cancel: "Annulla",
  exit: "Esci da ZANTO",
  working: "Elaborazione sicura dei dati …",
  minLength: "La password deve contenere almeno 10 caratteri.",
  mismatch: "Le due password non coincidono.",
  enabledSuccess:
    "La protezione con password è attiva. I dati privati dell’app sono ora crittografati.",
  changedSuccess: "La password è stata modificata.",
  disabledSuccess:
    "La protezione con password è disattivata. I dati locali dell’app non sono più crittografati.",
  backupExportSuccess:
    "Il backup crittografato è stato creato. Conserva la sua password separatamente e al sicuro.",
};
