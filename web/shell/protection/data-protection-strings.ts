import type { LanguageTable } from "../languages";

// The data-protection texts that exist in every interface language. A password change keeps the
// same data key and rewrites no stored value, so no language says the data were re-encrypted.

export interface DataProtectionStrings {
  sectionTitle: string;
  protected: string;
  unprotected: string;
  protectedHint: string;
  unprotectedHint: string;
  algorithm: string;
  enable: string;
  change: string;
  disable: string;
  firstTitle: string;
  firstFreshHint: string;
  firstExistingHint: string;
  protectNow: string;
  later: string;
  setupTitle: string;
  setupHint: string;
  unlockTitle: string;
  unlockHint: string;
  changeTitle: string;
  changeHint: string;
  disableTitle: string;
  disableHint: string;
  backupExportTitle: string;
  backupExportHint: string;
  backupImportTitle: string;
  backupImportHint: string;
  legacyBackupWarning: string;
  password: string;
  currentPassword: string;
  newPassword: string;
  confirmPassword: string;
  show: string;
  hide: string;
  continue: string;
  cancel: string;
  exit: string;
  working: string;
  minLength: string;
  mismatch: string;
  enabledSuccess: string;
  changedSuccess: string;
  disabledSuccess: string;
  backupExportSuccess: string;
}

const de: DataProtectionStrings = {
  sectionTitle: "Passwortschutz & Verschlüsselung",
  protected: "Private App-Daten sind verschlüsselt",
  unprotected: "Private App-Daten sind nicht verschlüsselt",
  protectedHint:
    "Chats, Profile, Gruppen, Lore, Szenen und private Einstellungen werden verschlüsselt in der lokalen Datenbank gespeichert. Das Passwort selbst wird nicht gespeichert.",
  unprotectedHint:
    "Wer Zugriff auf diesen Rechner oder eine Kopie der Datenbank erhält, kann die privaten ZANTO-Daten ohne weiteren Schutz lesen.",
  algorithm: "Verfahren",
  enable: "🔐 Schutz einrichten",
  change: "🔑 Passwort ändern",
  disable: "🔓 Schutz deaktivieren",
  firstTitle: "Private Daten schützen?",
  firstFreshHint:
    "ZANTO kann deine künftigen Chats und Profile mit einem Passwort verschlüsseln. Das wird besonders für Laptops empfohlen.",
  firstExistingHint:
    "ZANTO hat bereits private App-Daten gefunden. Du kannst sie jetzt in einem einzigen, sicheren Vorgang verschlüsseln.",
  protectNow: "Jetzt schützen",
  later: "Später entscheiden",
  setupTitle: "Passwortschutz einrichten",
  setupHint:
    "Wähle ein Passwort mit mindestens 10 Zeichen. Danach zeigt ZANTO einmalig einen zusätzlichen Wiederherstellungsschlüssel an.",
  unlockTitle: "ZANTO entsperren",
  unlockHint:
    "Gib dein Passwort ein. Erst danach werden Chats, Profile und andere private Daten geladen.",
  changeTitle: "Passwort ändern",
  changeHint:
    "Das neue Passwort schützt denselben zufälligen Datenschlüssel; die verschlüsselten Chatdaten müssen dafür nicht neu geschrieben werden.",
  disableTitle: "Passwortschutz deaktivieren",
  disableHint:
    "Die privaten Daten werden danach wieder unverschlüsselt auf dem Rechner gespeichert.",
  backupExportTitle: "Verschlüsselte Sicherung",
  backupExportHint:
    "Lege für diese Sicherung ein Passwort fest. Es darf vom App-Passwort abweichen und kann nicht wiederhergestellt werden.",
  backupImportTitle: "Sicherung entsperren",
  backupImportHint: "Gib das Passwort ein, mit dem diese Sicherungsdatei verschlüsselt wurde.",
  legacyBackupWarning:
    "Diese ältere JSON-Sicherung ist unverschlüsselt. Ihr Inhalt kann persönliche Chats und Profile im Klartext enthalten. Trotzdem importieren?",
  password: "Passwort",
  currentPassword: "Bisheriges Passwort",
  newPassword: "Neues Passwort",
  confirmPassword: "Passwort wiederholen",
  show: "Anzeigen",
  hide: "Verbergen",
  continue: "Fortfahren",
  cancel: "Abbrechen",
  exit: "ZANTO beenden",
  working: "Daten werden sicher verarbeitet …",
  minLength: "Das Passwort muss mindestens 10 Zeichen lang sein.",
  mismatch: "Die beiden Passwörter stimmen nicht überein.",
  enabledSuccess: "Der Passwortschutz ist aktiv. Die privaten App-Daten sind jetzt verschlüsselt.",
  changedSuccess: "Das Passwort wurde geändert.",
  disabledSuccess:
    "Der Passwortschutz ist deaktiviert. Die lokalen App-Daten liegen wieder unverschlüsselt vor.",
  backupExportSuccess:
    "Die verschlüsselte Sicherung wurde erstellt. Bewahre ihr Passwort getrennt und sicher auf.",
};

const en: DataProtectionStrings = {
  sectionTitle: "Password protection & encryption",
  protected: "Private app data is encrypted",
  unprotected: "Private app data is not encrypted",
  protectedHint:
    "Chats, profiles, groups, Lore, scenes, and private settings are encrypted in the local database. The password itself is never stored.",
  unprotectedHint:
    "Anyone with access to this computer or a copy of the database can read private ZANTO data without another barrier.",
  algorithm: "Method",
  enable: "🔐 Set up protection",
  change: "🔑 Change password",
  disable: "🔓 Disable protection",
  firstTitle: "Protect private data?",
  firstFreshHint:
    "ZANTO can encrypt future chats and profiles with a password. This is especially recommended for laptops.",
  firstExistingHint:
    "ZANTO found existing private app data. You can encrypt it now in one safe operation.",
  protectNow: "Protect now",
  later: "Decide later",
  setupTitle: "Set up password protection",
  setupHint:
    "Choose a password of at least 10 characters. ZANTO will then show an additional recovery key once.",
  unlockTitle: "Unlock ZANTO",
  unlockHint:
    "Enter your password. Chats, profiles, and other private data are loaded only afterwards.",
  changeTitle: "Change password",
  changeHint:
    "The new password protects the same random data key; encrypted chat data does not need to be rewritten.",
  disableTitle: "Disable password protection",
  disableHint: "Private data will then be stored unencrypted on this computer again.",
  backupExportTitle: "Encrypted backup",
  backupExportHint:
    "Set a password for this backup. It may differ from the app password and cannot be recovered.",
  backupImportTitle: "Unlock backup",
  backupImportHint: "Enter the password used to encrypt this backup file.",
  legacyBackupWarning:
    "This older JSON backup is unencrypted. It may contain personal chats and profiles in plain text. Import it anyway?",
  password: "Password",
  currentPassword: "Current password",
  newPassword: "New password",
  confirmPassword: "Repeat password",
  show: "Show",
  hide: "Hide",
  continue: "Continue",
  cancel: "Cancel",
  exit: "Exit ZANTO",
  working: "Processing data securely …",
  minLength: "The password must be at least 10 characters long.",
  mismatch: "The two passwords do not match.",
  enabledSuccess: "Password protection is active. Private app data is now encrypted.",
  changedSuccess: "The password was changed.",
  disabledSuccess: "Password protection is disabled. Local app data is unencrypted again.",
  backupExportSuccess: "The encrypted backup was created. Keep its password separately and safely.",
};

const fr: DataProtectionStrings = {
  sectionTitle: "Protection par mot de passe et chiffrement",
  protected: "Les données privées de l’application sont chiffrées",
  unprotected: "Les données privées de l’application ne sont pas chiffrées",
  protectedHint:
    "Les chats, profils, groupes, le Lore, les scènes et les paramètres privés sont chiffrés dans la base de données locale. Le mot de passe lui-même n’est jamais enregistré.",
  unprotectedHint:
    "Toute personne ayant accès à cet ordinateur ou à une copie de la base de données peut lire les données privées de ZANTO sans autre obstacle.",
  algorithm: "Procédé",
  enable: "🔐 Configurer la protection",
  change: "🔑 Changer le mot de passe",
  disable: "🔓 Désactiver la protection",
  firstTitle: "Protéger les données privées ?",
  firstFreshHint:
    "ZANTO peut chiffrer vos futurs chats et profils avec un mot de passe. C’est particulièrement recommandé pour les ordinateurs portables.",
  firstExistingHint:
    "ZANTO a trouvé des données privées existantes. Vous pouvez les chiffrer maintenant en une seule opération sûre.",
  protectNow: "Protéger maintenant",
  later: "Décider plus tard",
  setupTitle: "Configurer la protection par mot de passe",
  setupHint:
    "Choisissez au moins 10 caractères. Sans ce mot de passe, les données ne peuvent pas être récupérées.",
  unlockTitle: "Déverrouiller ZANTO",
  unlockHint:
    "Saisissez votre mot de passe. Les chats, profils et autres données privées ne sont chargés qu’ensuite.",
  changeTitle: "Changer le mot de passe",
  changeHint:
    "Le nouveau mot de passe protège la même clé de données aléatoire ; les données de chat chiffrées n’ont pas besoin d’être réécrites.",
  disableTitle: "Désactiver la protection par mot de passe",
  disableHint:
    "Les données privées seront ensuite de nouveau enregistrées sans chiffrement sur cet ordinateur.",
  backupExportTitle: "Sauvegarde chiffrée",
  backupExportHint:
    "Définissez un mot de passe pour cette sauvegarde. Il peut différer du mot de passe de l’application et ne peut pas être récupéré.",
  backupImportTitle: "Déverrouiller la sauvegarde",
  backupImportHint: "Saisissez le mot de passe utilisé pour chiffrer ce fichier de sauvegarde.",
  legacyBackupWarning:
    "Cette ancienne sauvegarde JSON n’est pas chiffrée. Elle peut contenir des chats et profils personnels en clair. L’importer quand même ?",
  password: "Mot de passe",
  currentPassword: "Mot de passe actuel",
  newPassword: "Nouveau mot de passe",
  confirmPassword: "Répéter le mot de passe",
  show: "Afficher",
  hide: "Masquer",
  continue: "Continuer",
  cancel: "Annuler",
  exit: "Quitter ZANTO",
  working: "Traitement sécurisé des données …",
  minLength: "Le mot de passe doit comporter au moins 10 caractères.",
  mismatch: "Les deux mots de passe ne correspondent pas.",
  enabledSuccess:
    "La protection par mot de passe est active. Les données privées de l’application sont maintenant chiffrées.",
  changedSuccess: "Le mot de passe a été modifié.",
  disabledSuccess:
    "La protection par mot de passe est désactivée. Les données locales de l’application sont de nouveau non chiffrées.",
  backupExportSuccess:
    "La sauvegarde chiffrée a été créée. Conservez son mot de passe séparément et en lieu sûr.",
};

const es: DataProtectionStrings = {
  sectionTitle: "Protección con contraseña y cifrado",
  protected: "Los datos privados de la app están cifrados",
  unprotected: "Los datos privados de la app no están cifrados",
  protectedHint:
    "Los chats, perfiles, grupos, el Lore, las escenas y los ajustes privados se cifran en la base de datos local. La contraseña nunca se guarda.",
  unprotectedHint:
    "Cualquiera con acceso a este ordenador o a una copia de la base de datos puede leer los datos privados de ZANTO sin otra barrera.",
  algorithm: "Método",
  enable: "🔐 Configurar protección",
  change: "🔑 Cambiar contraseña",
  disable: "🔓 Desactivar protección",
  firstTitle: "¿Proteger los datos privados?",
  firstFreshHint:
    "ZANTO puede cifrar tus futuros chats y perfiles con una contraseña. Se recomienda especialmente en portátiles.",
  firstExistingHint:
    "ZANTO ha encontrado datos privados existentes. Puedes cifrarlos ahora en una sola operación segura.",
  protectNow: "Proteger ahora",
  later: "Decidir más tarde",
  setupTitle: "Configurar la protección con contraseña",
  setupHint: "Elige al menos 10 caracteres. Sin esta contraseña, los datos no se pueden recuperar.",
  unlockTitle: "Desbloquear ZANTO",
  unlockHint:
    "Introduce tu contraseña. Los chats, perfiles y demás datos privados solo se cargan después.",
  changeTitle: "Cambiar contraseña",
  changeHint:
    "La nueva contraseña protege la misma clave de datos aleatoria; los datos de chat cifrados no necesitan reescribirse.",
  disableTitle: "Desactivar la protección con contraseña",
  disableHint: "Después, los datos privados se volverán a guardar sin cifrar en este ordenador.",
  backupExportTitle: "Copia de seguridad cifrada",
  backupExportHint:
    "Define una contraseña para esta copia. Puede ser distinta de la contraseña de la app y no se puede recuperar.",
  backupImportTitle: "Desbloquear copia de seguridad",
  backupImportHint: "Introduce la contraseña con la que se cifró este archivo de copia.",
  legacyBackupWarning:
    "Esta copia JSON antigua no está cifrada. Puede contener chats y perfiles personales en texto plano. ¿Importarla de todos modos?",
  password: "Contraseña",
  currentPassword: "Contraseña actual",
  newPassword: "Nueva contraseña",
  confirmPassword: "Repetir contraseña",
  show: "Mostrar",
  hide: "Ocultar",
  continue: "Continuar",
  cancel: "Cancelar",
  exit: "Salir de ZANTO",
  working: "Procesando datos de forma segura …",
  minLength: "La contraseña debe tener al menos 10 caracteres.",
  mismatch: "Las dos contraseñas no coinciden.",
  enabledSuccess:
    "La protección con contraseña está activa. Los datos privados de la app ya están cifrados.",
  changedSuccess: "La contraseña se ha cambiado.",
  disabledSuccess:
    "La protección con contraseña está desactivada. Los datos locales de la app vuelven a estar sin cifrar.",
  backupExportSuccess:
    "Se ha creado la copia cifrada. Guarda su contraseña por separado y en un lugar seguro.",
};

const it: DataProtectionStrings = {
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

const pl: DataProtectionStrings = {
  sectionTitle: "Ochrona hasłem i szyfrowanie",
  protected: "Prywatne dane aplikacji są zaszyfrowane",
  unprotected: "Prywatne dane aplikacji nie są zaszyfrowane",
  protectedHint:
    "Czaty, profile, grupy, Lore, sceny i prywatne ustawienia są szyfrowane w lokalnej bazie danych. Samo hasło nigdy nie jest zapisywane.",
  unprotectedHint:
    "Każdy, kto ma dostęp do tego komputera lub kopii bazy danych, może bez dalszych przeszkód odczytać prywatne dane ZANTO.",
  algorithm: "Metoda",
  enable: "🔐 Skonfiguruj ochronę",
  change: "🔑 Zmień hasło",
  disable: "🔓 Wyłącz ochronę",
  firstTitle: "Chronić prywatne dane?",
  firstFreshHint:
    "ZANTO może szyfrować Twoje przyszłe czaty i profile hasłem. Jest to szczególnie zalecane na laptopach.",
  firstExistingHint:
    "ZANTO znalazło istniejące prywatne dane. Możesz je teraz zaszyfrować w jednej bezpiecznej operacji.",
  protectNow: "Chroń teraz",
  later: "Zdecyduj później",
  setupTitle: "Skonfiguruj ochronę hasłem",
  setupHint: "Wybierz co najmniej 10 znaków. Bez tego hasła danych nie da się odzyskać.",
  unlockTitle: "Odblokuj ZANTO",
  unlockHint: "Wpisz hasło. Czaty, profile i inne prywatne dane zostaną wczytane dopiero potem.",
  changeTitle: "Zmień hasło",
  changeHint:
    "Nowe hasło chroni ten sam losowy klucz danych; zaszyfrowanych danych czatów nie trzeba zapisywać ponownie.",
  disableTitle: "Wyłącz ochronę hasłem",
  disableHint: "Prywatne dane będą potem znów zapisywane na tym komputerze bez szyfrowania.",
  backupExportTitle: "Zaszyfrowana kopia zapasowa",
  backupExportHint:
    "Ustaw hasło dla tej kopii. Może różnić się od hasła aplikacji i nie da się go odzyskać.",
  backupImportTitle: "Odblokuj kopię zapasową",
  backupImportHint: "Wpisz hasło, którym zaszyfrowano ten plik kopii zapasowej.",
  legacyBackupWarning:
    "Ta starsza kopia JSON nie jest zaszyfrowana. Może zawierać osobiste czaty i profile jawnym tekstem. Mimo to zaimportować?",
  password: "Hasło",
  currentPassword: "Obecne hasło",
  newPassword: "Nowe hasło",
  confirmPassword: "Powtórz hasło",
  show: "Pokaż",
  hide: "Ukryj",
  continue: "Dalej",
  cancel: "Anuluj",
  exit: "Zakończ ZANTO",
  working: "Bezpieczne przetwarzanie danych …",
  minLength: "Hasło musi mieć co najmniej 10 znaków.",
  mismatch: "Oba hasła nie są zgodne.",
  enabledSuccess: "Ochrona hasłem jest aktywna. Prywatne dane aplikacji są teraz zaszyfrowane.",
  changedSuccess: "Hasło zostało zmienione.",
  disabledSuccess:
    "Ochrona hasłem jest wyłączona. Lokalne dane aplikacji znów nie są zaszyfrowane.",
  backupExportSuccess:
    "Zaszyfrowana kopia zapasowa została utworzona. Przechowuj jej hasło osobno i bezpiecznie.",
};

const nl: DataProtectionStrings = {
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

export const DATA_PROTECTION_STRINGS: LanguageTable<DataProtectionStrings> = {
  de,
  en,
  fr,
  es,
  it,
  pl,
  nl,
};
