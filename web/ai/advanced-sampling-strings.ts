// Texts of the Min-P and DRY settings and of the presets' publication evidence.
import type { EnglishBackedTable } from "../shell/languages";
import type { PublicationStatus } from "./start-presets";

type AdvancedField =
  "min_p" | "dry_multiplier" | "dry_base" | "dry_allowed_length" | "dry_penalty_last_n";

export interface AdvancedSamplingStrings {
  title: string;
  hint: string;
  offLabel: string;
  labels: Record<AdvancedField, string>;
  help: Record<AdvancedField, string>;
  evidence: Record<PublicationStatus, string>;
}

export const ADVANCED_SAMPLING_STRINGS: EnglishBackedTable<AdvancedSamplingStrings> = {
  de: {
    title: "Erweitertes Sampling: Min-P und DRY",
    hint: "Nur ändern, wenn die Modellkarte konkrete Werte nennt. Min-P 0 und DRY-Multiplikator 0 deaktivieren die jeweilige Funktion.",
    offLabel: "aus",
    labels: {
      min_p: "Min-P",
      dry_multiplier: "DRY-Multiplikator",
      dry_base: "DRY-Basis",
      dry_allowed_length: "DRY erlaubte Länge",
      dry_penalty_last_n: "DRY-Prüffenster",
    },
    help: {
      min_p: "Filtert relativ zur Wahrscheinlichkeit des besten Tokens. 0 deaktiviert Min-P.",
      dry_multiplier: "Stärke der dynamischen Wiederholungsvermeidung. 0 deaktiviert DRY.",
      dry_base: "Bestimmt, wie schnell die DRY-Strafe bei längeren Wiederholungen ansteigt.",
      dry_allowed_length: "Anzahl gleicher Folgetokens, die DRY noch ohne Strafe erlaubt.",
      dry_penalty_last_n: "Anzahl der letzten Tokens, die DRY auf wiederholte Folgen prüft.",
    },
    evidence: {
      published: "Min-P und DRY: vollständig veröffentlicht",
      partial: "Min-P/DRY: teilweise veröffentlicht",
      "recommended-no-values": "DRY empfohlen – keine Zahlen veröffentlicht",
      "not-published": "Min-P/DRY: keine veröffentlichten Werte – deaktiviert",
    },
  },
  en: {
    title: "Advanced sampling: Min-P and DRY",
    hint: "Change these only when the model card provides values. Min-P 0 and DRY multiplier 0 disable their respective features.",
    offLabel: "off",
    labels: {
      min_p: "Min-P",
      dry_multiplier: "DRY multiplier",
      dry_base: "DRY base",
      dry_allowed_length: "DRY allowed length",
      dry_penalty_last_n: "DRY scan window",
    },
    help: {
      min_p: "Filters relative to the probability of the best token. 0 disables Min-P.",
      dry_multiplier: "Strength of dynamic repetition avoidance. 0 disables DRY.",
      dry_base: "Controls how quickly the DRY penalty grows for longer repeated sequences.",
      dry_allowed_length:
        "Number of repeated sequence tokens DRY allows before applying a penalty.",
      dry_penalty_last_n: "Number of recent tokens DRY scans for repeated sequences.",
    },
    evidence: {
      published: "Min-P and DRY: fully published",
      partial: "Min-P/DRY: partly published",
      "recommended-no-values": "DRY recommended — no values published",
      "not-published": "Min-P/DRY: no published values — disabled",
    },
  },
  fr: {
    title: "Échantillonnage avancé\u00a0: Min-P et DRY",
    hint: "À modifier uniquement si la fiche du modèle indique des valeurs concrètes. Min-P 0 et multiplicateur DRY 0 désactivent la fonction correspondante.",
    offLabel: "désactivé",
    labels: {
      min_p: "Min-P",
      dry_multiplier: "Multiplicateur DRY",
      dry_base: "Base DRY",
      dry_allowed_length: "Longueur autorisée DRY",
      dry_penalty_last_n: "Fenêtre d’analyse DRY",
    },
    help: {
      min_p: "Filtre par rapport à la probabilité du meilleur token. 0 désactive Min-P.",
      dry_multiplier: "Intensité de l’évitement dynamique des répétitions. 0 désactive DRY.",
      dry_base:
        "Détermine la vitesse à laquelle la pénalité DRY augmente pour les répétitions plus longues.",
      dry_allowed_length: "Nombre de tokens répétés à la suite que DRY tolère sans pénalité.",
      dry_penalty_last_n:
        "Nombre de tokens récents que DRY analyse à la recherche de séquences répétées.",
    },
    evidence: {
      published: "Min-P et DRY\u00a0: entièrement publiés",
      partial: "Min-P/DRY\u00a0: partiellement publiés",
      "recommended-no-values": "DRY recommandé — aucune valeur publiée",
      "not-published": "Min-P/DRY\u00a0: aucune valeur publiée — désactivés",
    },
  },
  es: {
    title: "Muestreo avanzado: Min-P y DRY",
    hint: "Cámbialos solo si la ficha del modelo indica valores concretos. Min-P 0 y multiplicador DRY 0 desactivan la función correspondiente.",
    offLabel: "desactivado",
    labels: {
      min_p: "Min-P",
      dry_multiplier: "Multiplicador DRY",
      dry_base: "Base DRY",
      dry_allowed_length: "Longitud permitida DRY",
      dry_penalty_last_n: "Ventana de análisis DRY",
    },
    help: {
      min_p: "Filtra en relación con la probabilidad del mejor token. 0 desactiva Min-P.",
      dry_multiplier: "Intensidad de la prevención dinámica de repeticiones. 0 desactiva DRY.",
      dry_base: "Determina lo rápido que crece la penalización DRY en repeticiones más largas.",
      dry_allowed_length: "Número de tokens repetidos seguidos que DRY permite sin penalización.",
      dry_penalty_last_n: "Número de tokens recientes en los que DRY busca secuencias repetidas.",
    },
    evidence: {
      published: "Min-P y DRY: publicados por completo",
      partial: "Min-P/DRY: publicados en parte",
      "recommended-no-values": "DRY recomendado — sin valores publicados",
      "not-published": "Min-P/DRY: sin valores publicados — desactivados",
    },
  },
  it: {
    title: "Campionamento avanzato: Min-P e DRY",
    hint: "Modificali solo se la scheda del modello indica valori concreti. Min-P 0 e moltiplicatore DRY 0 disattivano la rispettiva funzione.",
    offLabel: "disattivato",
    labels: {
      min_p: "Min-P",
      dry_multiplier: "Moltiplicatore DRY",
      dry_base: "Base DRY",
      dry_allowed_length: "Lunghezza consentita DRY",
      dry_penalty_last_n: "Finestra di analisi DRY",
    },
    help: {
      min_p: "Filtra in rapporto alla probabilità del token migliore. 0 disattiva Min-P.",
      dry_multiplier: "Intensità della prevenzione dinamica delle ripetizioni. 0 disattiva DRY.",
      dry_base: "Determina quanto rapidamente cresce la penalità DRY per ripetizioni più lunghe.",
      dry_allowed_length: "Numero di token ripetuti in sequenza che DRY consente senza penalità.",
      dry_penalty_last_n: "Numero di token recenti in cui DRY cerca sequenze ripetute.",
    },
    evidence: {
      published: "Min-P e DRY: pubblicati per intero",
      partial: "Min-P/DRY: pubblicati in parte",
      "recommended-no-values": "DRY consigliato — nessun valore pubblicato",
      "not-published": "Min-P/DRY: nessun valore pubblicato — disattivati",
    },
  },
  pl: {
    title: "Zaawansowane samplowanie: Min-P i DRY",
    hint: "Zmieniaj tylko wtedy, gdy karta modelu podaje konkretne wartości. Min-P 0 i mnożnik DRY 0 wyłączają odpowiednią funkcję.",
    offLabel: "wył.",
    labels: {
      min_p: "Min-P",
      dry_multiplier: "Mnożnik DRY",
      dry_base: "Podstawa DRY",
      dry_allowed_length: "Dozwolona długość DRY",
      dry_penalty_last_n: "Okno analizy DRY",
    },
    help: {
      min_p: "Filtruje względem prawdopodobieństwa najlepszego tokenu. 0 wyłącza Min-P.",
      dry_multiplier: "Siła dynamicznego unikania powtórzeń. 0 wyłącza DRY.",
      dry_base: "Określa, jak szybko rośnie kara DRY przy dłuższych powtórzeniach.",
      dry_allowed_length: "Liczba powtórzonych kolejnych tokenów, na które DRY pozwala bez kary.",
      dry_penalty_last_n:
        "Liczba ostatnich tokenów, które DRY sprawdza pod kątem powtórzonych sekwencji.",
    },
    evidence: {
      published: "Min-P i DRY: w pełni opublikowane",
      partial: "Min-P/DRY: częściowo opublikowane",
      "recommended-no-values": "DRY zalecane — brak opublikowanych wartości",
      "not-published": "Min-P/DRY: brak opublikowanych wartości — wyłączone",
    },
  },
  nl: {
    title: "Geavanceerde sampling: Min-P en DRY",
    hint: "Alleen wijzigen als de modelkaart concrete waarden noemt. Min-P 0 en DRY-vermenigvuldiger 0 schakelen de betreffende functie uit.",
    offLabel: "uit",
    labels: {
      min_p: "Min-P",
      dry_multiplier: "DRY-vermenigvuldiger",
      dry_base: "DRY-basis",
      dry_allowed_length: "DRY toegestane lengte",
      dry_penalty_last_n: "DRY-scanvenster",
    },
    help: {
      min_p:
        "Filtert ten opzichte van de waarschijnlijkheid van het beste token. 0 schakelt Min-P uit.",
      dry_multiplier: "Sterkte van het dynamisch vermijden van herhalingen. 0 schakelt DRY uit.",
      dry_base: "Bepaalt hoe snel de DRY-straf toeneemt bij langere herhalingen.",
      dry_allowed_length: "Aantal herhaalde opeenvolgende tokens dat DRY zonder straf toestaat.",
      dry_penalty_last_n: "Aantal recente tokens dat DRY op herhaalde reeksen controleert.",
    },
    evidence: {
      published: "Min-P en DRY: volledig gepubliceerd",
      partial: "Min-P/DRY: deels gepubliceerd",
      "recommended-no-values": "DRY aanbevolen — geen waarden gepubliceerd",
      "not-published": "Min-P/DRY: geen gepubliceerde waarden — uitgeschakeld",
    },
  },
};
