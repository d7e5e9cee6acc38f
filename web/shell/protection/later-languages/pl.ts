import type { DataProtectionStrings } from "../data-protection-string-keys";

// The data-protection texts in Polish.
export const DATA_PROTECTION_STRINGS_PL: DataProtectionStrings = {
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
