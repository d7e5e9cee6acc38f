import type { ProfileFileTexts } from "../profile-file-text-keys";

// The profile files' texts in Polish.
export const PROFILE_FILE_TEXTS_PL: ProfileFileTexts = {
  save: "Zapisz profil",
  load: "Wczytaj profil",
  title: "Plik profilu ZANTO",
  character: "postać",
  player: "gracz",
  fileTooLarge: "Zaszyfrowany plik profilu jest większy niż 12 MB i nie został wczytany.",
  invalidFile: "Ten plik nie jest prawidłowym pojedynczym profilem ZANTO.",
  newerFile:
    "Plik profilu pochodzi z nowszej wersji ZANTO i nie może jeszcze zostać bezpiecznie wczytany.",
  wrongType:
    "Plik zawiera typ {actual} zamiast {expected}. Wczytaj go w odpowiedniej sekcji profili.",
  invalidName: "Profil wymaga prawidłowej nazwy o długości najwyżej 160 znaków.",
  invalidData: "Plik profilu zawiera nieprawidłowe lub zbyt duże pola tekstowe.",
  invalidAvatar: "Osadzony awatar jest nieprawidłowy lub zbyt duży.",
  invalidVoice: "Zapisany głos nie jest prawidłową nazwą pliku WAV.",
  exportTooLarge:
    "Profil jest zbyt duży na pojedynczy plik profilu. Wybierz ponownie awatar lub zmniejsz dane profilu.",
  missingProfile: "Nie znaleziono wybranego profilu.",
  saved: "„{name}” zapisano jako samodzielny plik profilu.",
  loaded:
    "„{name}” wczytano jako nowy profil typu {type}. Istniejące profile i czaty nie zostały nadpisane.",
  voiceHint: "Plik profilu zawiera tylko nazwy głosów TTS, a nie same pliki WAV.",
};
