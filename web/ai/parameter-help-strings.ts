// The explanations behind the "i" buttons of the basic sampling values and the context window.
import { pick, type LanguageTable } from "../shell/languages";

export type ExplainedParam =
  "temperature" | "rep_pen" | "top_p" | "top_k" | "max_tokens" | "context_tokens";

export interface ParameterHelp {
  effect: string;
  direction: string;
  baseline: string;
}

export const PARAMETER_HELP: LanguageTable<Record<ExplainedParam, ParameterHelp>> = {
  de: {
    temperature: {
      effect: "Steuert, wie bereitwillig die KI weniger wahrscheinliche Formulierungen wählt.",
      direction:
        "Niedriger ist ruhiger und vorhersehbarer; höher ist abwechslungsreicher, aber fehleranfälliger.",
      baseline: "0,80",
    },
    rep_pen: {
      effect:
        "Bestraft bereits verwendete Tokens und kann wiederholte Wörter oder Wendungen verringern.",
      direction:
        "Zu hoch kann die Sprache unnatürlich machen und Namen oder wichtige Begriffe unterdrücken.",
      baseline: "1,10",
    },
    top_p: {
      effect:
        "Behält wahrscheinliche Kandidaten, bis ihre gemeinsame Wahrscheinlichkeit diesen Wert erreicht.",
      direction: "Niedriger verengt den Wortschatz; 1,00 hebt diese Einschränkung auf.",
      baseline: "0,90",
    },
    top_k: {
      effect: "Begrenzt die Auswahl auf höchstens K mögliche nächste Tokens.",
      direction: "Klein ist fokussiert, groß ist abwechslungsreich, und 0 schaltet den Filter ab.",
      baseline: "40",
    },
    max_tokens: {
      effect: "Begrenzt die Länge neu erzeugter Antworten, nicht die gespeicherte Chatlänge.",
      direction: "Mehr Tokens erlauben längere Antworten, kosten aber Zeit und Kontextplatz.",
      baseline: "500",
    },
    context_tokens: {
      effect:
        "Bestimmt, wie viel Prompt, Lore, Storyline und Chat KoboldCpp auf einmal berücksichtigen kann.",
      direction:
        "Größer braucht mehr RAM/VRAM und muss vom Modell unterstützt werden; nach einer Änderung die KI neu starten.",
      baseline: "8.192",
    },
  },
  en: {
    temperature: {
      effect: "Controls how readily the AI chooses less likely wording.",
      direction:
        "Lower is calmer and more predictable; higher is more varied but more error-prone.",
      baseline: "0.80",
    },
    rep_pen: {
      effect: "Penalises tokens already used and can reduce repeated words or phrases.",
      direction: "Too high can make language unnatural and suppress names or important terms.",
      baseline: "1.10",
    },
    top_p: {
      effect: "Keeps likely candidates until their combined probability reaches this value.",
      direction: "Lower narrows vocabulary; 1.00 disables this restriction.",
      baseline: "0.90",
    },
    top_k: {
      effect: "Limits selection to at most K possible next tokens.",
      direction: "Small is focused, large is varied, and 0 disables the filter.",
      baseline: "40",
    },
    max_tokens: {
      effect: "Limits newly generated reply length, not the stored chat length.",
      direction: "More tokens allow longer replies but take time and context space.",
      baseline: "500",
    },
    context_tokens: {
      effect: "Controls how much prompt, lore, storyline, and chat KoboldCpp can consider at once.",
      direction:
        "Larger uses more RAM/VRAM and must be supported by the model; restart the AI after changing it.",
      baseline: "8,192",
    },
  },
  fr: {
    temperature: {
      effect: "Détermine à quel point l’IA choisit volontiers des formulations moins probables.",
      direction:
        "Plus bas est plus calme et prévisible ; plus haut est plus varié mais plus sujet aux erreurs.",
      baseline: "0,80",
    },
    rep_pen: {
      effect: "Pénalise les tokens déjà utilisés et peut réduire les mots ou tournures répétés.",
      direction:
        "Trop élevée, elle rend la langue artificielle et peut étouffer des noms ou termes importants.",
      baseline: "1,10",
    },
    top_p: {
      effect:
        "Garde les candidats probables jusqu’à ce que leur probabilité cumulée atteigne cette valeur.",
      direction: "Plus bas restreint le vocabulaire ; 1,00 supprime cette limite.",
      baseline: "0,90",
    },
    top_k: {
      effect: "Limite le choix à au plus K tokens suivants possibles.",
      direction: "Petit est ciblé, grand est varié, et 0 désactive le filtre.",
      baseline: "40",
    },
    max_tokens: {
      effect: "Limite la longueur des nouvelles réponses, pas la longueur du chat enregistré.",
      direction:
        "Plus de tokens permettent des réponses plus longues mais coûtent du temps et de la place dans le contexte.",
      baseline: "500",
    },
    context_tokens: {
      effect:
        "Détermine quelle quantité de prompt, de lore, de storyline et de chat KoboldCpp peut prendre en compte à la fois.",
      direction:
        "Plus grand utilise plus de RAM/VRAM et doit être pris en charge par le modèle ; redémarre l’IA après un changement.",
      baseline: "8 192",
    },
  },
  es: {
    temperature: {
      effect: "Controla con qué facilidad la IA elige formulaciones menos probables.",
      direction:
        "Más bajo es más tranquilo y previsible; más alto es más variado pero más propenso a errores.",
      baseline: "0,80",
    },
    rep_pen: {
      effect: "Penaliza los tokens ya usados y puede reducir palabras o frases repetidas.",
      direction:
        "Demasiado alta puede volver el lenguaje poco natural y suprimir nombres o términos importantes.",
      baseline: "1,10",
    },
    top_p: {
      effect:
        "Conserva los candidatos probables hasta que su probabilidad conjunta alcanza este valor.",
      direction: "Más bajo restringe el vocabulario; 1,00 desactiva esta restricción.",
      baseline: "0,90",
    },
    top_k: {
      effect: "Limita la elección a como máximo K tokens siguientes posibles.",
      direction: "Pequeño es enfocado, grande es variado y 0 desactiva el filtro.",
      baseline: "40",
    },
    max_tokens: {
      effect: "Limita la longitud de las respuestas nuevas, no la del chat guardado.",
      direction:
        "Más tokens permiten respuestas más largas, pero cuestan tiempo y espacio de contexto.",
      baseline: "500",
    },
    context_tokens: {
      effect:
        "Controla cuánto prompt, lore, storyline y chat puede tener en cuenta KoboldCpp a la vez.",
      direction:
        "Más grande usa más RAM/VRAM y debe ser compatible con el modelo; reinicia la IA tras cambiarlo.",
      baseline: "8192",
    },
  },
  it: {
    temperature: {
      effect: "Determina quanto volentieri l’IA sceglie formulazioni meno probabili.",
      direction:
        "Più basso è più calmo e prevedibile; più alto è più vario ma più soggetto a errori.",
      baseline: "0,80",
    },
    rep_pen: {
      effect: "Penalizza i token già usati e può ridurre parole o frasi ripetute.",
      direction:
        "Se troppo alta rende la lingua innaturale e può sopprimere nomi o termini importanti.",
      baseline: "1,10",
    },
    top_p: {
      effect:
        "Mantiene i candidati probabili finché la loro probabilità complessiva raggiunge questo valore.",
      direction: "Più basso restringe il vocabolario; 1,00 disattiva questa limitazione.",
      baseline: "0,90",
    },
    top_k: {
      effect: "Limita la scelta ad al massimo K token successivi possibili.",
      direction: "Piccolo è mirato, grande è vario e 0 disattiva il filtro.",
      baseline: "40",
    },
    max_tokens: {
      effect: "Limita la lunghezza delle nuove risposte, non quella della chat salvata.",
      direction:
        "Più token permettono risposte più lunghe, ma costano tempo e spazio nel contesto.",
      baseline: "500",
    },
    context_tokens: {
      effect:
        "Determina quanto prompt, lore, storyline e chat KoboldCpp può considerare in una volta.",
      direction:
        "Più grande usa più RAM/VRAM e deve essere supportato dal modello; riavvia l’IA dopo averlo cambiato.",
      baseline: "8192",
    },
  },
  pl: {
    temperature: {
      effect: "Określa, jak chętnie AI wybiera mniej prawdopodobne sformułowania.",
      direction:
        "Niżej jest spokojniej i bardziej przewidywalnie; wyżej bardziej różnorodnie, ale z większym ryzykiem błędów.",
      baseline: "0,80",
    },
    rep_pen: {
      effect: "Karze już użyte tokeny i może ograniczyć powtarzające się słowa lub zwroty.",
      direction:
        "Zbyt wysoka wartość może sprawić, że język stanie się nienaturalny i stłumi imiona lub ważne pojęcia.",
      baseline: "1,10",
    },
    top_p: {
      effect:
        "Zachowuje prawdopodobnych kandydatów, aż ich łączne prawdopodobieństwo osiągnie tę wartość.",
      direction: "Niżej zawęża słownictwo; 1,00 wyłącza to ograniczenie.",
      baseline: "0,90",
    },
    top_k: {
      effect: "Ogranicza wybór do najwyżej K możliwych następnych tokenów.",
      direction: "Mała wartość to skupienie, duża to różnorodność, a 0 wyłącza filtr.",
      baseline: "40",
    },
    max_tokens: {
      effect: "Ogranicza długość nowo generowanych odpowiedzi, a nie długość zapisanego czatu.",
      direction:
        "Więcej tokenów pozwala na dłuższe odpowiedzi, ale kosztuje czas i miejsce w kontekście.",
      baseline: "500",
    },
    context_tokens: {
      effect:
        "Określa, ile promptu, lore, storyline i czatu KoboldCpp może uwzględnić jednocześnie.",
      direction:
        "Większa wartość zużywa więcej RAM/VRAM i musi być obsługiwana przez model; po zmianie uruchom AI ponownie.",
      baseline: "8192",
    },
  },
  nl: {
    temperature: {
      effect: "Bepaalt hoe gemakkelijk de AI minder waarschijnlijke formuleringen kiest.",
      direction: "Lager is rustiger en voorspelbaarder; hoger is gevarieerder maar foutgevoeliger.",
      baseline: "0,80",
    },
    rep_pen: {
      effect: "Bestraft al gebruikte tokens en kan herhaalde woorden of zinsdelen verminderen.",
      direction:
        "Te hoog kan de taal onnatuurlijk maken en namen of belangrijke termen onderdrukken.",
      baseline: "1,10",
    },
    top_p: {
      effect:
        "Houdt waarschijnlijke kandidaten over tot hun gezamenlijke kans deze waarde bereikt.",
      direction: "Lager beperkt de woordkeuze; 1,00 schakelt deze beperking uit.",
      baseline: "0,90",
    },
    top_k: {
      effect: "Beperkt de keuze tot hoogstens K mogelijke volgende tokens.",
      direction: "Klein is gericht, groot is gevarieerd en 0 schakelt het filter uit.",
      baseline: "40",
    },
    max_tokens: {
      effect:
        "Beperkt de lengte van nieuw gegenereerde antwoorden, niet de lengte van de opgeslagen chat.",
      direction:
        "Meer tokens maken langere antwoorden mogelijk, maar kosten tijd en contextruimte.",
      baseline: "500",
    },
    context_tokens: {
      effect: "Bepaalt hoeveel prompt, lore, storyline en chat KoboldCpp tegelijk kan meenemen.",
      direction:
        "Groter gebruikt meer RAM/VRAM en moet door het model worden ondersteund; start de AI na een wijziging opnieuw.",
      baseline: "8.192",
    },
  },
};

export function parameterHelp(language: string): Record<ExplainedParam, ParameterHelp> {
  return pick(PARAMETER_HELP, language);
}
