import { pick, type Language } from "../../shell/languages";

// The draft enhancer's messages in the seven interface languages; its button and description
// are the composer's (writing-tool-labels.ts), the dialog's own labels load with the dialog
// (enhance-dialog-strings.ts).

export interface EnhanceStrings {
  empty: string;
  tooLong: string;
  failed: string;
  invalidResult: string;
  invalidDetail: string;
  sourceQuotesInvalid: string;
  dialogueReview: string;
  limitedResult: string;
  targetMissing: string;
}

export const ENHANCE_STRINGS: Record<Language, EnhanceStrings> = {
  de: {
    empty: "Schreibe zuerst einen Entwurf.",
    tooLong: "Der Entwurf ist zu lang. Arbeite höchstens 6000 Zeichen auf einmal aus.",
    failed: "Der Entwurf konnte nicht ausgearbeitet werden.",
    invalidResult:
      "Die KI hat die Bedeutung, direkte Rede oder Sicherheitsregeln nicht zuverlässig beibehalten. Der Vorschlag wurde verworfen.",
    invalidDetail: "Prüfgrund: {reason}.",
    sourceQuotesInvalid:
      "Der Entwurf enthält eine nicht geschlossene oder unpassende doppelte Anführungsmarke. Korrigiere zuerst die direkte Rede.",
    dialogueReview:
      "Das Modell hat direkte Rede verändert, ausgelassen oder ergänzt. Die Vorschau bleibt zur manuellen Kontrolle erhalten. Vergleiche sie vor der Übernahme mit dem Original; nichts wird automatisch gesendet.",
    limitedResult:
      "Die sichere Ausgabe erweitert den Entwurf nur wenig. Du kannst sie übernehmen, erneut ausarbeiten oder selbst ergänzen.",
    targetMissing:
      "Der ursprüngliche Rollenspielchat ist nicht mehr aktiv. Öffne „Ausarbeiten“ erneut aus dem gewünschten Chat.",
  },
  en: {
    empty: "Write a draft first.",
    tooLong: "The draft is too long. Elaborate no more than 6000 characters at a time.",
    failed: "The draft could not be elaborated.",
    invalidResult:
      "The AI did not reliably preserve meaning, direct speech, or safety rules. The suggestion was discarded.",
    invalidDetail: "Validation reason: {reason}.",
    sourceQuotesInvalid:
      "The draft contains an unclosed or mismatched double quotation mark. Correct the direct speech first.",
    dialogueReview:
      "The model changed, omitted, or added direct speech. The preview remains available for manual review. Compare it with the original before applying; nothing is sent automatically.",
    limitedResult:
      "The safe result expands the draft only slightly. You can apply it, elaborate again, or add to it yourself.",
    targetMissing:
      "The original roleplay chat is no longer active. Open Elaborate again from the intended chat.",
  },
  fr: {
    empty: "Écrivez d’abord un brouillon.",
    tooLong: "Le brouillon est trop long. Développez au maximum 6000 caractères à la fois.",
    failed: "Le brouillon n’a pas pu être développé.",
    invalidResult:
      "L’IA n’a pas conservé de manière fiable le sens, le discours direct ou les règles de sécurité. La proposition a été écartée.",
    invalidDetail: "Motif du contrôle : {reason}.",
    sourceQuotesInvalid:
      "Le brouillon contient un guillemet double non fermé ou mal apparié. Corrigez d’abord le discours direct.",
    dialogueReview:
      "Le modèle a modifié, omis ou ajouté du discours direct. L’aperçu reste disponible pour un contrôle manuel. Comparez-le avec l’original avant de le reprendre ; rien n’est envoyé automatiquement.",
    limitedResult:
      "Le résultat sûr ne développe que peu le brouillon. Vous pouvez le reprendre, le développer à nouveau ou le compléter vous-même.",
    targetMissing:
      "Le chat de jeu de rôle d’origine n’est plus actif. Rouvrez « Développer » depuis le chat souhaité.",
  },
  es: {
    empty: "Escribe primero un borrador.",
    tooLong: "El borrador es demasiado largo. Desarrolla como máximo 6000 caracteres a la vez.",
    failed: "No se pudo desarrollar el borrador.",
    invalidResult:
      "La IA no conservó de forma fiable el significado, el estilo directo o las reglas de seguridad. La propuesta se ha descartado.",
    invalidDetail: "Motivo de la comprobación: {reason}.",
    sourceQuotesInvalid:
      "El borrador contiene unas comillas dobles sin cerrar o que no se corresponden. Corrige primero el estilo directo.",
    dialogueReview:
      "El modelo ha cambiado, omitido o añadido estilo directo. La vista previa se conserva para revisarla manualmente. Compárala con el original antes de aplicarla; no se envía nada automáticamente.",
    limitedResult:
      "El resultado seguro amplía el borrador solo un poco. Puedes aplicarlo, desarrollarlo de nuevo o completarlo tú mismo.",
    targetMissing:
      "El chat de rol original ya no está activo. Vuelve a abrir «Desarrollar» desde el chat deseado.",
  },
  it: {
    empty: "Scrivi prima una bozza.",
    tooLong: "La bozza è troppo lunga. Elabora al massimo 6000 caratteri alla volta.",
    failed: "Non è stato possibile elaborare la bozza.",
    invalidResult:
      "L’IA non ha mantenuto in modo affidabile il significato, il discorso diretto o le regole di sicurezza. La proposta è stata scartata.",
    invalidDetail: "Motivo del controllo: {reason}.",
    sourceQuotesInvalid:
      "La bozza contiene virgolette doppie non chiuse o non corrispondenti. Correggi prima il discorso diretto.",
    dialogueReview:
      "Il modello ha modificato, omesso o aggiunto discorso diretto. L’anteprima resta disponibile per un controllo manuale. Confrontala con l’originale prima di applicarla; nulla viene inviato automaticamente.",
    limitedResult:
      "Il risultato sicuro amplia la bozza solo di poco. Puoi applicarlo, elaborarlo di nuovo o completarlo tu stesso.",
    targetMissing:
      "La chat di gioco di ruolo originale non è più attiva. Riapri «Elabora» dalla chat desiderata.",
  },
  pl: {
    empty: "Najpierw napisz szkic.",
    tooLong: "Szkic jest za długi. Rozwijaj najwyżej 6000 znaków naraz.",
    failed: "Nie udało się rozwinąć szkicu.",
    invalidResult:
      "AI nie zachowała niezawodnie znaczenia, mowy niezależnej ani zasad bezpieczeństwa. Propozycja została odrzucona.",
    invalidDetail: "Powód odrzucenia: {reason}.",
    sourceQuotesInvalid:
      "Szkic zawiera niezamknięty lub niepasujący cudzysłów. Najpierw popraw mowę niezależną.",
    dialogueReview:
      "Model zmienił, pominął lub dodał mowę niezależną. Podgląd pozostaje do ręcznej kontroli. Porównaj go z oryginałem przed przeniesieniem; nic nie jest wysyłane automatycznie.",
    limitedResult:
      "Bezpieczny wynik rozwija szkic tylko nieznacznie. Możesz go przenieść, rozwinąć ponownie albo uzupełnić samodzielnie.",
    targetMissing:
      "Pierwotny czat fabularny nie jest już aktywny. Otwórz „Rozwiń” ponownie z wybranego czatu.",
  },
  nl: {
    empty: "Schrijf eerst een concept.",
    tooLong: "Het concept is te lang. Werk maximaal 6000 tekens tegelijk uit.",
    failed: "Het concept kon niet worden uitgewerkt.",
    invalidResult:
      "De AI heeft de betekenis, directe rede of veiligheidsregels niet betrouwbaar behouden. Het voorstel is verworpen.",
    invalidDetail: "Reden van afkeuring: {reason}.",
    sourceQuotesInvalid:
      "Het concept bevat een niet gesloten of niet passend dubbel aanhalingsteken. Corrigeer eerst de directe rede.",
    dialogueReview:
      "Het model heeft directe rede gewijzigd, weggelaten of toegevoegd. De voorvertoning blijft beschikbaar voor handmatige controle. Vergelijk haar vóór het overnemen met het origineel; er wordt niets automatisch verzonden.",
    limitedResult:
      "Het veilige resultaat breidt het concept maar weinig uit. Je kunt het overnemen, opnieuw uitwerken of zelf aanvullen.",
    targetMissing:
      "De oorspronkelijke rollenspelchat is niet meer actief. Open „Uitwerken” opnieuw vanuit de gewenste chat.",
  },
};

/** The row of the language, German where it has none. */
export function enhanceStrings(language: string): EnhanceStrings {
  return pick(ENHANCE_STRINGS, language);
}
