// Several readouts exist in German and English only: German for a German page, English for
// every other language.
export function isGerman(language: string): boolean {
  return language === "de";
}

export function germanOrEnglish(language: string, texts: { de: string; en: string }): string {
  return isGerman(language) ? texts.de : texts.en;
}
