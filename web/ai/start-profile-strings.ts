// Names, summaries and notes of the start presets, and the general texts of their cards.
import type { LanguageTable } from "../shell/languages";
import type { StartPresetId } from "./start-presets";

export interface PresetTexts {
  name: string;
  summary: string;
  note: string;
}

export interface StartProfileStrings {
  presetsTitle: string;
  presetsHint: string;
  vendorBasis: string;
  zantoBasis: string;
  currentPreset: string;
  adjusted: string;
  infoLabel: string;
  baselineLabel: string;
  presets: Record<StartPresetId, PresetTexts>;
}

export const START_PROFILE_STRINGS: LanguageTable<StartProfileStrings> = {
  de: {
    presetsTitle: "Startprofile nach Modellfamilie",
    presetsHint:
      "Ein Profil setzt alle einfachen und erweiterten Sampling-Werte. Nicht empfohlene Min-P-/DRY-Werte bleiben deaktiviert; das Kontextfenster bleibt unverändert.",
    vendorBasis: "Herstellerbasis",
    zantoBasis: "ZANTO-Profil",
    currentPreset: "Aktives Startprofil",
    adjusted: "Individuell angepasst",
    infoLabel: "Erklärung anzeigen",
    baselineLabel: "ZANTO-Ausgangspunkt",
    presets: {
      roleplay: {
        name: "ZANTO Rollenspiel",
        summary: "Ausgewogen für unbekannte RP-Tunes.",
        note: "Bewusster ZANTO-Ausgangspunkt, wenn das Modell keine eigenen Sampling-Empfehlungen veröffentlicht.",
      },
      nymphaea: {
        name: "Nymphaea RP",
        summary: "Offizielles ST-Profil mit Min-P und DRY.",
        note: "Übernimmt Temperatur 0,8, Min-P 0,05 und die veröffentlichten DRY-Werte des Modellautors. Die Antwortlänge ist für ZANTO angepasst.",
      },
      darkPlanet: {
        name: "Llama-3.1-128k-Dark-Planet-Uncensored",
        summary: "Sehr kreatives 128K-Llama-3.1-Rollenspiel.",
        note: "Übernimmt die im Modellbeispiel verwendeten Werte einschließlich Min-P 0,05. DRY bleibt aus; der Autor empfiehlt stattdessen optional Smooth Sampling, das ZANTO noch nicht anbietet.",
      },
      qwen25: {
        name: "Qwen 2.5",
        summary: "Regeltreu und eher fokussiert.",
        note: "Sampling nach der offiziellen Qwen-2.5-Konfiguration; nur die Antwortlänge ist für ZANTO angepasst.",
      },
      qwen3Thinking: {
        name: "Qwen 3 · Denken",
        summary: "Für den normalen Thinking-Modus.",
        note: "Offizielle Werte der vorhandenen Sampler. Die zusätzlich empfohlene Presence Penalty fehlt in ZANTO; 2.000 Tokens können komplexes Denken abschneiden.",
      },
      qwen35Thinking: {
        name: "Qwen 3.5 · Denken",
        summary: "Offeneres Sampling für Thinking.",
        note: "Offizielle Werte der vorhandenen Sampler. Die zusätzlich empfohlene Presence Penalty fehlt in ZANTO; die Antwortlänge ist begrenzt.",
      },
      qwen36Thinking: {
        name: "Qwen 3.6 · Denken",
        summary: "Offizielles Sampling im Standardmodus.",
        note: "Qwen 3.6 denkt standardmäßig. ZANTO setzt die verfügbaren Herstellerwerte; Presence Penalty fehlt und 2.000 Tokens können Denken abschneiden.",
      },
      magnum: {
        name: "Magnum",
        summary: "Atmosphärische, ausführliche Prosa.",
        note: "Magnum veröffentlicht keinen universellen Sampler-Standard. Dies ist ein konservatives ZANTO-Rollenspielprofil.",
      },
      rocinante: {
        name: "Rocinante",
        summary: "Kreativ, aktiv und erzählerisch.",
        note: "Der Autor empfiehlt DRY und nennt Temperaturen von 0,7 bis 1,2, veröffentlicht aber keine vollständigen DRY-Zahlen. ZANTO lässt DRY deshalb deaktiviert, statt Werte zu erfinden.",
      },
      stheno: {
        name: "Stheno v3.2",
        summary: "Lebendiges Llama-3-Rollenspiel.",
        note: "Temperatur, Top-K, Min-P 0,075 und Wiederholungsstrafe folgen der Modellkarte; Top-P bleibt offen.",
      },
      llama3: {
        name: "Llama 3 / 3.1",
        summary: "Stabil, kontrolliert und klar.",
        note: "Temperatur und Top-P folgen Metas offizieller Instruct-Konfiguration; nicht angegebene Filter bleiben deaktiviert.",
      },
      mistral: {
        name: "Mistral / Mixtral",
        summary: "Fokussiert mit moderater Vielfalt.",
        note: "Mistral empfiehlt höchstens 0,7 Temperatur und möglichst nur einen Hauptfilter. Daher bleiben Top-P offen und Top-K aus.",
      },
      command: {
        name: "Command R",
        summary: "Ruhig, präzise und kontexttreu.",
        note: "Orientiert sich an Coheres niedriger Standardtemperatur und Nucleus-Sampling; für kreatives RP bei Bedarf erhöhen.",
      },
      gemma: {
        name: "Gemma 2 / 3",
        summary: "Breitere, kreativere Wortauswahl.",
        note: "Sampling nach Googles Gemma-Konfiguration. Bei kleinen RP-Fine-Tunes kann weniger Temperatur stabiler sein.",
      },
      phi: {
        name: "Phi 3 / 4",
        summary: "Kompakt, klar und eher fokussiert.",
        note: "Microsoft veröffentlicht in den geprüften Phi-Instruct-Konfigurationen keinen vollständigen Sampler. Deshalb verwendet ZANTO einen vorsichtigen, klar gekennzeichneten Ausgangspunkt.",
      },
      deepseekR1: {
        name: "DeepSeek R1 · Denken",
        summary: "Für lange, schrittweise Schlussfolgerungen.",
        note: "Temperatur und Top-P folgen der offiziellen R1-Empfehlung. Top-K bleibt mangels Vorgabe aus; 2.000 Tokens können sehr lange Denkwege abschneiden.",
      },
      deepseekChat: {
        name: "DeepSeek Chat / V3",
        summary: "Ausgewogen für Chat, Code und Prosa.",
        note: "DeepSeek-Versionen unterscheiden sich beim Sampling. Für V2/V3 und Coder nutzt ZANTO daher ein konservatives Familienprofil statt falscher universeller Herstellerwerte.",
      },
      yi: {
        name: "Yi / Yi 1.5",
        summary: "Stabiler allgemeiner Chat.",
        note: "Die offizielle Yi-1.5-Chat-Konfiguration enthält keine Sampling-Vorgaben. Dies ist deshalb ein moderater ZANTO-Ausgangspunkt.",
      },
      hermes: {
        name: "Hermes / OpenHermes",
        summary: "Kreativer Chat für wechselnde Basisfamilien.",
        note: "Hermes 2 und OpenHermes verwenden unterschiedliche Basen und veröffentlichen keinen gemeinsamen Komplettsampler. Dies ist deshalb ein vorsichtiges ZANTO-Profil.",
      },
      hermes3: {
        name: "Hermes 3",
        summary: "Vielseitiger Chat mit kreativer Reserve.",
        note: "Temperatur und Wiederholungsstrafe folgen dem offiziellen Hermes-3-Beispiel. Nicht genannte Filter bleiben deaktiviert; die Antwortlänge ist für ZANTO angepasst.",
      },
      granite: {
        name: "Granite",
        summary: "Kontrollierter Unternehmens- und Wissenschat.",
        note: "IBMs geprüfte Granite-Konfiguration enthält keine Sampling-Vorgaben. ZANTO setzt daher ein neutrales, konservatives Familienprofil.",
      },
      olmo2: {
        name: "OLMo / OLMo 2",
        summary: "Offener, ausgewogener Allgemeinchat.",
        note: "Für OLMo 2 ist kein universeller offizieller Sampler hinterlegt. Das Profil ist ein klar gekennzeichneter ZANTO-Ausgangspunkt.",
      },
      olmo3: {
        name: "OLMo 3",
        summary: "Instruct und Reasoning mit offenem Sampling.",
        note: "Temperatur und Top-P folgen Ai2s offizieller Empfehlung. Die Herstellerlänge ist größer als ZANTOs Reglerbereich; ZANTO begrenzt daher auf 2.000 Tokens.",
      },
      smollm2: {
        name: "SmolLM2",
        summary: "Ruhiges Sampling für kleine Modelle.",
        note: "Temperatur und Top-P folgen dem offiziellen SmolLM2-Instruct-Beispiel. Nicht angegebene Filter bleiben deaktiviert.",
      },
      smollm3: {
        name: "SmolLM3 · Denken",
        summary: "Kompaktes Modell mit erweitertem Denken.",
        note: "Temperatur und Top-P folgen der offiziellen SmolLM3-Konfiguration. 2.000 Tokens können längere Denkspuren abschneiden.",
      },
    },
  },
  en: {
    presetsTitle: "Starting profiles by model family",
    presetsHint:
      "A profile sets all basic and advanced sampling values. Unspecified Min-P/DRY values stay disabled; context remains unchanged.",
    vendorBasis: "Vendor basis",
    zantoBasis: "ZANTO profile",
    currentPreset: "Active starting profile",
    adjusted: "Individually adjusted",
    infoLabel: "Show explanation",
    baselineLabel: "ZANTO baseline",
    presets: {
      roleplay: {
        name: "ZANTO Roleplay",
        summary: "Balanced for unknown RP tunes.",
        note: "A deliberate ZANTO baseline when a model publishes no sampling guidance.",
      },
      nymphaea: {
        name: "Nymphaea RP",
        summary: "Official ST preset with Min-P and DRY.",
        note: "Uses the author-published temperature 0.8, Min-P 0.05, and DRY values. Output length is adapted for ZANTO.",
      },
      darkPlanet: {
        name: "Llama-3.1-128k-Dark-Planet-Uncensored",
        summary: "Highly creative 128K Llama 3.1 roleplay.",
        note: "Uses the values shown in the model example, including Min-P 0.05. DRY stays off; the author optionally recommends Smooth Sampling, which ZANTO does not offer yet.",
      },
      qwen25: {
        name: "Qwen 2.5",
        summary: "Rule-focused and more controlled.",
        note: "Sampling follows the official Qwen 2.5 generation config; only output length is adapted for ZANTO.",
      },
      qwen3Thinking: {
        name: "Qwen 3 · Thinking",
        summary: "For the regular thinking mode.",
        note: "Official values for the available samplers. ZANTO lacks the additional recommended presence penalty; 2,000 tokens may truncate complex reasoning.",
      },
      qwen35Thinking: {
        name: "Qwen 3.5 · Thinking",
        summary: "Broader sampling while thinking.",
        note: "Official values for the available samplers. ZANTO lacks the additional recommended presence penalty and limits output length.",
      },
      qwen36Thinking: {
        name: "Qwen 3.6 · Thinking",
        summary: "Official sampling in the default mode.",
        note: "Qwen 3.6 thinks by default. ZANTO applies the available vendor values; presence penalty is unavailable and 2,000 tokens may truncate thinking.",
      },
      magnum: {
        name: "Magnum",
        summary: "Atmospheric, detailed prose.",
        note: "Magnum publishes no universal sampler default; this is a conservative ZANTO roleplay profile.",
      },
      rocinante: {
        name: "Rocinante",
        summary: "Creative, proactive storytelling.",
        note: "The author recommends DRY and temperatures from 0.7 to 1.2, but publishes no complete DRY values. ZANTO therefore leaves DRY disabled instead of inventing values.",
      },
      stheno: {
        name: "Stheno v3.2",
        summary: "Lively Llama 3 roleplay.",
        note: "Temperature, Top-K, Min-P 0.075, and repetition penalty follow the model card; Top-P stays open.",
      },
      llama3: {
        name: "Llama 3 / 3.1",
        summary: "Stable, controlled, and clear.",
        note: "Temperature and Top-P follow Meta’s official Instruct config; unspecified filters stay disabled.",
      },
      mistral: {
        name: "Mistral / Mixtral",
        summary: "Focused with moderate variety.",
        note: "Mistral recommends at most 0.7 temperature and changing one main filter, so Top-P stays open and Top-K is off.",
      },
      command: {
        name: "Command R",
        summary: "Calm, precise, and grounded.",
        note: "Based on Cohere’s low default temperature and nucleus sampling; raise it for more creative roleplay.",
      },
      gemma: {
        name: "Gemma 2 / 3",
        summary: "Broader, more creative choices.",
        note: "Sampling follows Google’s Gemma config. Lower temperature may be steadier for small RP fine-tunes.",
      },
      phi: {
        name: "Phi 3 / 4",
        summary: "Compact, clear, and more focused.",
        note: "The checked Microsoft Phi Instruct configs publish no complete sampler, so ZANTO uses a cautious, clearly labelled baseline.",
      },
      deepseekR1: {
        name: "DeepSeek R1 · Thinking",
        summary: "For long, step-by-step reasoning.",
        note: "Temperature and Top-P follow the official R1 guidance. Top-K stays off because none is specified; 2,000 tokens may truncate long reasoning.",
      },
      deepseekChat: {
        name: "DeepSeek Chat / V3",
        summary: "Balanced for chat, code, and prose.",
        note: "Sampling differs between DeepSeek releases, so V2/V3 and Coder use a conservative ZANTO family profile instead of invented universal vendor values.",
      },
      yi: {
        name: "Yi / Yi 1.5",
        summary: "Stable general-purpose chat.",
        note: "The official Yi 1.5 Chat config contains no sampling defaults, so this is a moderate ZANTO baseline.",
      },
      hermes: {
        name: "Hermes / OpenHermes",
        summary: "Creative chat across changing base families.",
        note: "Hermes 2 and OpenHermes use different bases and publish no common complete sampler, so this is a cautious ZANTO profile.",
      },
      hermes3: {
        name: "Hermes 3",
        summary: "Versatile chat with creative headroom.",
        note: "Temperature and repetition penalty follow the official Hermes 3 example. Unspecified filters stay off; output length is adapted for ZANTO.",
      },
      granite: {
        name: "Granite",
        summary: "Controlled enterprise and knowledge chat.",
        note: "The checked IBM Granite config contains no sampling defaults, so ZANTO applies a neutral, conservative family profile.",
      },
      olmo2: {
        name: "OLMo / OLMo 2",
        summary: "Open, balanced general chat.",
        note: "OLMo 2 publishes no universal sampler default. This is a clearly labelled ZANTO baseline.",
      },
      olmo3: {
        name: "OLMo 3",
        summary: "Instruct and reasoning with open sampling.",
        note: "Temperature and Top-P follow Ai2’s official recommendation. The vendor output length exceeds ZANTO’s slider, so it is capped at 2,000 tokens.",
      },
      smollm2: {
        name: "SmolLM2",
        summary: "Calm sampling for small models.",
        note: "Temperature and Top-P follow the official SmolLM2 Instruct example. Unspecified filters stay disabled.",
      },
      smollm3: {
        name: "SmolLM3 · Thinking",
        summary: "Compact model with extended reasoning.",
        note: "Temperature and Top-P follow the official SmolLM3 config. 2,000 tokens may truncate longer reasoning traces.",
      },
    },
  },
  fr: {
    presetsTitle: "Profils de départ par famille de modèles",
    presetsHint:
      "Un profil définit toutes les valeurs d’échantillonnage simples et avancées. Les valeurs Min-P/DRY non recommandées restent désactivées ; la fenêtre de contexte reste inchangée.",
    vendorBasis: "Base fabricant",
    zantoBasis: "Profil ZANTO",
    currentPreset: "Profil de départ actif",
    adjusted: "Réglé individuellement",
    infoLabel: "Afficher l’explication",
    baselineLabel: "Point de départ ZANTO",
    presets: {
      roleplay: {
        name: "ZANTO Jeu de rôle",
        summary: "Équilibré pour les modèles RP inconnus.",
        note: "Point de départ ZANTO délibéré lorsqu’un modèle ne publie aucune recommandation d’échantillonnage.",
      },
      nymphaea: {
        name: "Nymphaea RP",
        summary: "Préréglage ST officiel avec Min-P et DRY.",
        note: "Reprend la température 0,8, le Min-P 0,05 et les valeurs DRY publiées par l’auteur du modèle. La longueur de réponse est adaptée à ZANTO.",
      },
      darkPlanet: {
        name: "Llama-3.1-128k-Dark-Planet-Uncensored",
        summary: "Jeu de rôle Llama 3.1 128K très créatif.",
        note: "Reprend les valeurs utilisées dans l’exemple du modèle, Min-P 0,05 compris. DRY reste désactivé ; l’auteur recommande en option le Smooth Sampling, que ZANTO ne propose pas encore.",
      },
      qwen25: {
        name: "Qwen 2.5",
        summary: "Fidèle aux règles et plutôt maîtrisé.",
        note: "L’échantillonnage suit la configuration officielle de Qwen 2.5 ; seule la longueur de réponse est adaptée à ZANTO.",
      },
      qwen3Thinking: {
        name: "Qwen 3 · Réflexion",
        summary: "Pour le mode de réflexion habituel.",
        note: "Valeurs officielles des échantillonneurs disponibles. La presence penalty également recommandée manque dans ZANTO ; 2000 tokens peuvent tronquer un raisonnement complexe.",
      },
      qwen35Thinking: {
        name: "Qwen 3.5 · Réflexion",
        summary: "Échantillonnage plus ouvert pendant la réflexion.",
        note: "Valeurs officielles des échantillonneurs disponibles. La presence penalty également recommandée manque dans ZANTO et la longueur de réponse est limitée.",
      },
      qwen36Thinking: {
        name: "Qwen 3.6 · Réflexion",
        summary: "Échantillonnage officiel dans le mode par défaut.",
        note: "Qwen 3.6 réfléchit par défaut. ZANTO applique les valeurs disponibles du fabricant ; la presence penalty n’est pas disponible et 2000 tokens peuvent tronquer la réflexion.",
      },
      magnum: {
        name: "Magnum",
        summary: "Prose atmosphérique et détaillée.",
        note: "Magnum ne publie aucun réglage d’échantillonnage universel ; il s’agit d’un profil de jeu de rôle ZANTO prudent.",
      },
      rocinante: {
        name: "Rocinante",
        summary: "Narration créative et proactive.",
        note: "L’auteur recommande DRY et des températures de 0,7 à 1,2, mais ne publie pas de valeurs DRY complètes. ZANTO laisse donc DRY désactivé au lieu d’inventer des valeurs.",
      },
      stheno: {
        name: "Stheno v3.2",
        summary: "Jeu de rôle Llama 3 vivant.",
        note: "La température, le Top-K, le Min-P 0,075 et la pénalité de répétition suivent la fiche du modèle ; le Top-P reste ouvert.",
      },
      llama3: {
        name: "Llama 3 / 3.1",
        summary: "Stable, maîtrisé et clair.",
        note: "La température et le Top-P suivent la configuration Instruct officielle de Meta ; les filtres non précisés restent désactivés.",
      },
      mistral: {
        name: "Mistral / Mixtral",
        summary: "Ciblé, avec une variété modérée.",
        note: "Mistral recommande une température de 0,7 au plus et de ne modifier qu’un seul filtre principal ; le Top-P reste donc ouvert et le Top-K désactivé.",
      },
      command: {
        name: "Command R",
        summary: "Calme, précis et fidèle au contexte.",
        note: "S’appuie sur la faible température par défaut de Cohere et sur le nucleus sampling ; à augmenter pour un jeu de rôle plus créatif.",
      },
      gemma: {
        name: "Gemma 2 / 3",
        summary: "Choix de mots plus large et plus créatif.",
        note: "L’échantillonnage suit la configuration Gemma de Google. Une température plus basse peut être plus stable pour les petits fine-tunes RP.",
      },
      phi: {
        name: "Phi 3 / 4",
        summary: "Compact, clair et plutôt ciblé.",
        note: "Les configurations Phi Instruct de Microsoft examinées ne publient pas d’échantillonneur complet ; ZANTO utilise donc un point de départ prudent et clairement signalé.",
      },
      deepseekR1: {
        name: "DeepSeek R1 · Réflexion",
        summary: "Pour des raisonnements longs, étape par étape.",
        note: "La température et le Top-P suivent la recommandation officielle de R1. Le Top-K reste désactivé faute de valeur indiquée ; 2000 tokens peuvent tronquer un long raisonnement.",
      },
      deepseekChat: {
        name: "DeepSeek Chat / V3",
        summary: "Équilibré pour le chat, le code et la prose.",
        note: "L’échantillonnage varie selon les versions de DeepSeek ; V2/V3 et Coder utilisent donc un profil de famille ZANTO prudent plutôt que des valeurs universelles de fabricant inventées.",
      },
      yi: {
        name: "Yi / Yi 1.5",
        summary: "Chat généraliste stable.",
        note: "La configuration officielle de Yi 1.5 Chat ne contient aucune valeur d’échantillonnage par défaut ; il s’agit donc d’un point de départ ZANTO modéré.",
      },
      hermes: {
        name: "Hermes / OpenHermes",
        summary: "Chat créatif pour des familles de base variables.",
        note: "Hermes 2 et OpenHermes reposent sur des bases différentes et ne publient pas d’échantillonneur complet commun ; il s’agit donc d’un profil ZANTO prudent.",
      },
      hermes3: {
        name: "Hermes 3",
        summary: "Chat polyvalent avec une marge créative.",
        note: "La température et la pénalité de répétition suivent l’exemple officiel de Hermes 3. Les filtres non précisés restent désactivés ; la longueur de réponse est adaptée à ZANTO.",
      },
      granite: {
        name: "Granite",
        summary: "Chat d’entreprise et de connaissances maîtrisé.",
        note: "La configuration IBM Granite examinée ne contient aucune valeur d’échantillonnage par défaut ; ZANTO applique donc un profil de famille neutre et prudent.",
      },
      olmo2: {
        name: "OLMo / OLMo 2",
        summary: "Chat généraliste ouvert et équilibré.",
        note: "OLMo 2 ne publie aucun réglage d’échantillonnage universel. Il s’agit d’un point de départ ZANTO clairement signalé.",
      },
      olmo3: {
        name: "OLMo 3",
        summary: "Instruct et raisonnement avec un échantillonnage ouvert.",
        note: "La température et le Top-P suivent la recommandation officielle d’Ai2. La longueur prévue par le fabricant dépasse le curseur de ZANTO ; elle est donc plafonnée à 2000 tokens.",
      },
      smollm2: {
        name: "SmolLM2",
        summary: "Échantillonnage calme pour les petits modèles.",
        note: "La température et le Top-P suivent l’exemple officiel de SmolLM2 Instruct. Les filtres non précisés restent désactivés.",
      },
      smollm3: {
        name: "SmolLM3 · Réflexion",
        summary: "Modèle compact au raisonnement étendu.",
        note: "La température et le Top-P suivent la configuration officielle de SmolLM3. 2000 tokens peuvent tronquer les raisonnements plus longs.",
      },
    },
  },
  es: {
    presetsTitle: "Perfiles de inicio por familia de modelos",
    presetsHint:
      "Un perfil establece todos los valores de muestreo básicos y avanzados. Los valores Min-P/DRY no recomendados permanecen desactivados; la ventana de contexto no cambia.",
    vendorBasis: "Base del fabricante",
    zantoBasis: "Perfil de ZANTO",
    currentPreset: "Perfil de inicio activo",
    adjusted: "Ajustado individualmente",
    infoLabel: "Mostrar explicación",
    baselineLabel: "Punto de partida de ZANTO",
    presets: {
      roleplay: {
        name: "ZANTO Rol",
        summary: "Equilibrado para modelos RP desconocidos.",
        note: "Punto de partida deliberado de ZANTO cuando un modelo no publica recomendaciones de muestreo.",
      },
      nymphaea: {
        name: "Nymphaea RP",
        summary: "Preajuste oficial de ST con Min-P y DRY.",
        note: "Adopta la temperatura 0,8, el Min-P 0,05 y los valores DRY publicados por el autor del modelo. La longitud de respuesta está adaptada a ZANTO.",
      },
      darkPlanet: {
        name: "Llama-3.1-128k-Dark-Planet-Uncensored",
        summary: "Rol muy creativo con Llama 3.1 128K.",
        note: "Adopta los valores usados en el ejemplo del modelo, incluido el Min-P 0,05. DRY permanece desactivado; el autor recomienda de forma opcional Smooth Sampling, que ZANTO aún no ofrece.",
      },
      qwen25: {
        name: "Qwen 2.5",
        summary: "Fiel a las reglas y más controlado.",
        note: "El muestreo sigue la configuración oficial de Qwen 2.5; solo la longitud de respuesta está adaptada a ZANTO.",
      },
      qwen3Thinking: {
        name: "Qwen 3 · Razonamiento",
        summary: "Para el modo de razonamiento habitual.",
        note: "Valores oficiales de los muestreadores disponibles. A ZANTO le falta la presence penalty recomendada además; 2000 tokens pueden cortar un razonamiento complejo.",
      },
      qwen35Thinking: {
        name: "Qwen 3.5 · Razonamiento",
        summary: "Muestreo más abierto durante el razonamiento.",
        note: "Valores oficiales de los muestreadores disponibles. A ZANTO le falta la presence penalty recomendada además y la longitud de respuesta está limitada.",
      },
      qwen36Thinking: {
        name: "Qwen 3.6 · Razonamiento",
        summary: "Muestreo oficial en el modo predeterminado.",
        note: "Qwen 3.6 razona de forma predeterminada. ZANTO aplica los valores disponibles del fabricante; la presence penalty no está disponible y 2000 tokens pueden cortar el razonamiento.",
      },
      magnum: {
        name: "Magnum",
        summary: "Prosa atmosférica y detallada.",
        note: "Magnum no publica un ajuste de muestreo universal; este es un perfil de rol conservador de ZANTO.",
      },
      rocinante: {
        name: "Rocinante",
        summary: "Narración creativa y proactiva.",
        note: "El autor recomienda DRY y temperaturas de 0,7 a 1,2, pero no publica valores DRY completos. Por eso ZANTO deja DRY desactivado en lugar de inventar valores.",
      },
      stheno: {
        name: "Stheno v3.2",
        summary: "Rol vivo con Llama 3.",
        note: "La temperatura, el Top-K, el Min-P 0,075 y la penalización por repetición siguen la ficha del modelo; el Top-P queda abierto.",
      },
      llama3: {
        name: "Llama 3 / 3.1",
        summary: "Estable, controlado y claro.",
        note: "La temperatura y el Top-P siguen la configuración Instruct oficial de Meta; los filtros no especificados permanecen desactivados.",
      },
      mistral: {
        name: "Mistral / Mixtral",
        summary: "Centrado, con variedad moderada.",
        note: "Mistral recomienda una temperatura máxima de 0,7 y modificar solo un filtro principal; por eso el Top-P queda abierto y el Top-K desactivado.",
      },
      command: {
        name: "Command R",
        summary: "Tranquilo, preciso y fiel al contexto.",
        note: "Se basa en la baja temperatura predeterminada de Cohere y en el nucleus sampling; súbela para un rol más creativo.",
      },
      gemma: {
        name: "Gemma 2 / 3",
        summary: "Elección de palabras más amplia y creativa.",
        note: "El muestreo sigue la configuración Gemma de Google. Con fine-tunes RP pequeños, una temperatura más baja puede ser más estable.",
      },
      phi: {
        name: "Phi 3 / 4",
        summary: "Compacto, claro y más centrado.",
        note: "Las configuraciones Phi Instruct de Microsoft revisadas no publican un muestreador completo; por eso ZANTO usa un punto de partida prudente y claramente identificado.",
      },
      deepseekR1: {
        name: "DeepSeek R1 · Razonamiento",
        summary: "Para razonamientos largos, paso a paso.",
        note: "La temperatura y el Top-P siguen la recomendación oficial de R1. El Top-K queda desactivado porque no se especifica ninguno; 2000 tokens pueden cortar un razonamiento largo.",
      },
      deepseekChat: {
        name: "DeepSeek Chat / V3",
        summary: "Equilibrado para chat, código y prosa.",
        note: "El muestreo varía entre versiones de DeepSeek; por eso V2/V3 y Coder usan un perfil de familia conservador de ZANTO en lugar de valores universales de fabricante inventados.",
      },
      yi: {
        name: "Yi / Yi 1.5",
        summary: "Chat general estable.",
        note: "La configuración oficial de Yi 1.5 Chat no contiene valores de muestreo predeterminados; por eso este es un punto de partida moderado de ZANTO.",
      },
      hermes: {
        name: "Hermes / OpenHermes",
        summary: "Chat creativo para familias base cambiantes.",
        note: "Hermes 2 y OpenHermes usan bases distintas y no publican un muestreador completo común; por eso este es un perfil prudente de ZANTO.",
      },
      hermes3: {
        name: "Hermes 3",
        summary: "Chat versátil con margen creativo.",
        note: "La temperatura y la penalización por repetición siguen el ejemplo oficial de Hermes 3. Los filtros no especificados permanecen desactivados; la longitud de respuesta está adaptada a ZANTO.",
      },
      granite: {
        name: "Granite",
        summary: "Chat empresarial y de conocimiento controlado.",
        note: "La configuración de IBM Granite revisada no contiene valores de muestreo predeterminados; por eso ZANTO aplica un perfil de familia neutral y conservador.",
      },
      olmo2: {
        name: "OLMo / OLMo 2",
        summary: "Chat general abierto y equilibrado.",
        note: "OLMo 2 no publica un ajuste de muestreo universal. Este es un punto de partida de ZANTO claramente identificado.",
      },
      olmo3: {
        name: "OLMo 3",
        summary: "Instruct y razonamiento con muestreo abierto.",
        note: "La temperatura y el Top-P siguen la recomendación oficial de Ai2. La longitud del fabricante supera el control deslizante de ZANTO, por lo que se limita a 2000 tokens.",
      },
      smollm2: {
        name: "SmolLM2",
        summary: "Muestreo tranquilo para modelos pequeños.",
        note: "La temperatura y el Top-P siguen el ejemplo oficial de SmolLM2 Instruct. Los filtros no especificados permanecen desactivados.",
      },
      smollm3: {
        name: "SmolLM3 · Razonamiento",
        summary: "Modelo compacto con razonamiento ampliado.",
        note: "La temperatura y el Top-P siguen la configuración oficial de SmolLM3. 2000 tokens pueden cortar trazas de razonamiento más largas.",
      },
    },
  },
  it: {
    presetsTitle: "Profili iniziali per famiglia di modelli",
    presetsHint:
      "Un profilo imposta tutti i valori di campionamento di base e avanzati. I valori Min-P/DRY non raccomandati restano disattivati; la finestra di contesto resta invariata.",
    vendorBasis: "Base del produttore",
    zantoBasis: "Profilo ZANTO",
    currentPreset: "Profilo iniziale attivo",
    adjusted: "Regolato individualmente",
    infoLabel: "Mostra spiegazione",
    baselineLabel: "Punto di partenza ZANTO",
    presets: {
      roleplay: {
        name: "ZANTO Gioco di ruolo",
        summary: "Bilanciato per modelli RP sconosciuti.",
        note: "Punto di partenza ZANTO voluto quando un modello non pubblica indicazioni di campionamento.",
      },
      nymphaea: {
        name: "Nymphaea RP",
        summary: "Preset ST ufficiale con Min-P e DRY.",
        note: "Adotta la temperatura 0,8, il Min-P 0,05 e i valori DRY pubblicati dall’autore del modello. La lunghezza della risposta è adattata a ZANTO.",
      },
      darkPlanet: {
        name: "Llama-3.1-128k-Dark-Planet-Uncensored",
        summary: "Gioco di ruolo Llama 3.1 128K molto creativo.",
        note: "Adotta i valori usati nell’esempio del modello, incluso il Min-P 0,05. DRY resta disattivato; l’autore consiglia facoltativamente lo Smooth Sampling, che ZANTO non offre ancora.",
      },
      qwen25: {
        name: "Qwen 2.5",
        summary: "Fedele alle regole e più controllato.",
        note: "Il campionamento segue la configurazione ufficiale di Qwen 2.5; solo la lunghezza della risposta è adattata a ZANTO.",
      },
      qwen3Thinking: {
        name: "Qwen 3 · Ragionamento",
        summary: "Per la normale modalità di ragionamento.",
        note: "Valori ufficiali dei campionatori disponibili. In ZANTO manca la presence penalty raccomandata in aggiunta; 2.000 token possono troncare un ragionamento complesso.",
      },
      qwen35Thinking: {
        name: "Qwen 3.5 · Ragionamento",
        summary: "Campionamento più aperto durante il ragionamento.",
        note: "Valori ufficiali dei campionatori disponibili. In ZANTO manca la presence penalty raccomandata in aggiunta e la lunghezza della risposta è limitata.",
      },
      qwen36Thinking: {
        name: "Qwen 3.6 · Ragionamento",
        summary: "Campionamento ufficiale nella modalità predefinita.",
        note: "Qwen 3.6 ragiona in modo predefinito. ZANTO applica i valori disponibili del produttore; la presence penalty non è disponibile e 2.000 token possono troncare il ragionamento.",
      },
      magnum: {
        name: "Magnum",
        summary: "Prosa atmosferica e dettagliata.",
        note: "Magnum non pubblica un’impostazione di campionamento universale; questo è un profilo di gioco di ruolo ZANTO prudente.",
      },
      rocinante: {
        name: "Rocinante",
        summary: "Narrazione creativa e propositiva.",
        note: "L’autore consiglia DRY e temperature da 0,7 a 1,2, ma non pubblica valori DRY completi. ZANTO lascia quindi DRY disattivato invece di inventare valori.",
      },
      stheno: {
        name: "Stheno v3.2",
        summary: "Gioco di ruolo vivace con Llama 3.",
        note: "Temperatura, Top-K, Min-P 0,075 e penalità di ripetizione seguono la scheda del modello; il Top-P resta aperto.",
      },
      llama3: {
        name: "Llama 3 / 3.1",
        summary: "Stabile, controllato e chiaro.",
        note: "Temperatura e Top-P seguono la configurazione Instruct ufficiale di Meta; i filtri non specificati restano disattivati.",
      },
      mistral: {
        name: "Mistral / Mixtral",
        summary: "Mirato, con varietà moderata.",
        note: "Mistral consiglia una temperatura massima di 0,7 e di modificare un solo filtro principale; perciò il Top-P resta aperto e il Top-K disattivato.",
      },
      command: {
        name: "Command R",
        summary: "Calmo, preciso e fedele al contesto.",
        note: "Si basa sulla bassa temperatura predefinita di Cohere e sul nucleus sampling; aumentala per un gioco di ruolo più creativo.",
      },
      gemma: {
        name: "Gemma 2 / 3",
        summary: "Scelta delle parole più ampia e creativa.",
        note: "Il campionamento segue la configurazione Gemma di Google. Con piccoli fine-tune RP una temperatura più bassa può essere più stabile.",
      },
      phi: {
        name: "Phi 3 / 4",
        summary: "Compatto, chiaro e più mirato.",
        note: "Le configurazioni Phi Instruct di Microsoft esaminate non pubblicano un campionatore completo; ZANTO usa quindi un punto di partenza prudente e chiaramente indicato.",
      },
      deepseekR1: {
        name: "DeepSeek R1 · Ragionamento",
        summary: "Per ragionamenti lunghi, passo dopo passo.",
        note: "Temperatura e Top-P seguono la raccomandazione ufficiale di R1. Il Top-K resta disattivato perché non è indicato; 2.000 token possono troncare ragionamenti lunghi.",
      },
      deepseekChat: {
        name: "DeepSeek Chat / V3",
        summary: "Bilanciato per chat, codice e prosa.",
        note: "Il campionamento varia tra le versioni di DeepSeek; V2/V3 e Coder usano quindi un profilo di famiglia ZANTO prudente invece di valori universali del produttore inventati.",
      },
      yi: {
        name: "Yi / Yi 1.5",
        summary: "Chat generica stabile.",
        note: "La configurazione ufficiale di Yi 1.5 Chat non contiene valori di campionamento predefiniti; questo è quindi un punto di partenza ZANTO moderato.",
      },
      hermes: {
        name: "Hermes / OpenHermes",
        summary: "Chat creativa per famiglie di base diverse.",
        note: "Hermes 2 e OpenHermes usano basi diverse e non pubblicano un campionatore completo comune; questo è quindi un profilo ZANTO prudente.",
      },
      hermes3: {
        name: "Hermes 3",
        summary: "Chat versatile con margine creativo.",
        note: "Temperatura e penalità di ripetizione seguono l’esempio ufficiale di Hermes 3. I filtri non specificati restano disattivati; la lunghezza della risposta è adattata a ZANTO.",
      },
      granite: {
        name: "Granite",
        summary: "Chat aziendale e di conoscenza controllata.",
        note: "La configurazione IBM Granite esaminata non contiene valori di campionamento predefiniti; ZANTO applica quindi un profilo di famiglia neutro e prudente.",
      },
      olmo2: {
        name: "OLMo / OLMo 2",
        summary: "Chat generica aperta ed equilibrata.",
        note: "OLMo 2 non pubblica un’impostazione di campionamento universale. Questo è un punto di partenza ZANTO chiaramente indicato.",
      },
      olmo3: {
        name: "OLMo 3",
        summary: "Instruct e ragionamento con campionamento aperto.",
        note: "Temperatura e Top-P seguono la raccomandazione ufficiale di Ai2. La lunghezza del produttore supera il cursore di ZANTO, quindi è limitata a 2.000 token.",
      },
      smollm2: {
        name: "SmolLM2",
        summary: "Campionamento pacato per modelli piccoli.",
        note: "Temperatura e Top-P seguono l’esempio ufficiale di SmolLM2 Instruct. I filtri non specificati restano disattivati.",
      },
      smollm3: {
        name: "SmolLM3 · Ragionamento",
        summary: "Modello compatto con ragionamento esteso.",
        note: "Temperatura e Top-P seguono la configurazione ufficiale di SmolLM3. 2.000 token possono troncare tracce di ragionamento più lunghe.",
      },
    },
  },
  pl: {
    presetsTitle: "Profile startowe według rodziny modeli",
    presetsHint:
      "Profil ustawia wszystkie podstawowe i zaawansowane wartości samplowania. Niezalecane wartości Min-P/DRY pozostają wyłączone; okno kontekstu się nie zmienia.",
    vendorBasis: "Baza producenta",
    zantoBasis: "Profil ZANTO",
    currentPreset: "Aktywny profil startowy",
    adjusted: "Dostosowane indywidualnie",
    infoLabel: "Pokaż objaśnienie",
    baselineLabel: "Punkt wyjścia ZANTO",
    presets: {
      roleplay: {
        name: "ZANTO Odgrywanie ról",
        summary: "Zrównoważony dla nieznanych modeli RP.",
        note: "Świadomie dobrany punkt wyjścia ZANTO, gdy model nie publikuje zaleceń dotyczących samplowania.",
      },
      nymphaea: {
        name: "Nymphaea RP",
        summary: "Oficjalny preset ST z Min-P i DRY.",
        note: "Przejmuje temperaturę 0,8, Min-P 0,05 i wartości DRY opublikowane przez autora modelu. Długość odpowiedzi jest dostosowana do ZANTO.",
      },
      darkPlanet: {
        name: "Llama-3.1-128k-Dark-Planet-Uncensored",
        summary: "Bardzo kreatywne odgrywanie ról z Llama 3.1 128K.",
        note: "Przejmuje wartości użyte w przykładzie modelu, łącznie z Min-P 0,05. DRY pozostaje wyłączone; autor opcjonalnie zaleca Smooth Sampling, którego ZANTO jeszcze nie oferuje.",
      },
      qwen25: {
        name: "Qwen 2.5",
        summary: "Trzyma się zasad i jest bardziej kontrolowany.",
        note: "Samplowanie według oficjalnej konfiguracji Qwen 2.5; tylko długość odpowiedzi jest dostosowana do ZANTO.",
      },
      qwen3Thinking: {
        name: "Qwen 3 · Myślenie",
        summary: "Do zwykłego trybu myślenia.",
        note: "Oficjalne wartości dostępnych samplerów. W ZANTO brakuje dodatkowo zalecanej presence penalty; 2000 tokenów może uciąć złożone rozumowanie.",
      },
      qwen35Thinking: {
        name: "Qwen 3.5 · Myślenie",
        summary: "Szersze samplowanie podczas myślenia.",
        note: "Oficjalne wartości dostępnych samplerów. W ZANTO brakuje dodatkowo zalecanej presence penalty, a długość odpowiedzi jest ograniczona.",
      },
      qwen36Thinking: {
        name: "Qwen 3.6 · Myślenie",
        summary: "Oficjalne samplowanie w trybie domyślnym.",
        note: "Qwen 3.6 domyślnie myśli. ZANTO stosuje dostępne wartości producenta; presence penalty jest niedostępna, a 2000 tokenów może uciąć myślenie.",
      },
      magnum: {
        name: "Magnum",
        summary: "Klimatyczna, szczegółowa proza.",
        note: "Magnum nie publikuje uniwersalnych ustawień samplowania; to ostrożny profil odgrywania ról ZANTO.",
      },
      rocinante: {
        name: "Rocinante",
        summary: "Kreatywna narracja z własną inicjatywą.",
        note: "Autor zaleca DRY i temperatury od 0,7 do 1,2, ale nie publikuje pełnych wartości DRY. Dlatego ZANTO pozostawia DRY wyłączone, zamiast wymyślać wartości.",
      },
      stheno: {
        name: "Stheno v3.2",
        summary: "Żywe odgrywanie ról z Llama 3.",
        note: "Temperatura, Top-K, Min-P 0,075 i kara za powtórzenia są zgodne z kartą modelu; Top-P pozostaje otwarte.",
      },
      llama3: {
        name: "Llama 3 / 3.1",
        summary: "Stabilny, kontrolowany i klarowny.",
        note: "Temperatura i Top-P są zgodne z oficjalną konfiguracją Instruct firmy Meta; nieokreślone filtry pozostają wyłączone.",
      },
      mistral: {
        name: "Mistral / Mixtral",
        summary: "Skupiony, z umiarkowaną różnorodnością.",
        note: "Mistral zaleca temperaturę najwyżej 0,7 i zmianę tylko jednego głównego filtra, dlatego Top-P pozostaje otwarte, a Top-K wyłączone.",
      },
      command: {
        name: "Command R",
        summary: "Spokojny, precyzyjny i wierny kontekstowi.",
        note: "Opiera się na niskiej domyślnej temperaturze Cohere i nucleus sampling; w razie potrzeby podnieś ją dla bardziej kreatywnego odgrywania ról.",
      },
      gemma: {
        name: "Gemma 2 / 3",
        summary: "Szerszy, bardziej kreatywny dobór słów.",
        note: "Samplowanie według konfiguracji Gemma od Google. Przy małych fine-tune’ach RP niższa temperatura może być stabilniejsza.",
      },
      phi: {
        name: "Phi 3 / 4",
        summary: "Kompaktowy, klarowny i bardziej skupiony.",
        note: "Sprawdzone konfiguracje Phi Instruct firmy Microsoft nie publikują pełnego samplera, dlatego ZANTO używa ostrożnego, wyraźnie oznaczonego punktu wyjścia.",
      },
      deepseekR1: {
        name: "DeepSeek R1 · Myślenie",
        summary: "Do długiego rozumowania krok po kroku.",
        note: "Temperatura i Top-P są zgodne z oficjalnym zaleceniem R1. Top-K pozostaje wyłączone, bo nie podano żadnej wartości; 2000 tokenów może uciąć długie rozumowanie.",
      },
      deepseekChat: {
        name: "DeepSeek Chat / V3",
        summary: "Zrównoważony dla czatu, kodu i prozy.",
        note: "Samplowanie różni się między wersjami DeepSeek, dlatego V2/V3 i Coder używają ostrożnego profilu rodziny ZANTO zamiast wymyślonych uniwersalnych wartości producenta.",
      },
      yi: {
        name: "Yi / Yi 1.5",
        summary: "Stabilny czat ogólny.",
        note: "Oficjalna konfiguracja Yi 1.5 Chat nie zawiera domyślnych wartości samplowania, dlatego to umiarkowany punkt wyjścia ZANTO.",
      },
      hermes: {
        name: "Hermes / OpenHermes",
        summary: "Kreatywny czat dla zmiennych rodzin bazowych.",
        note: "Hermes 2 i OpenHermes korzystają z różnych baz i nie publikują wspólnego pełnego samplera, dlatego to ostrożny profil ZANTO.",
      },
      hermes3: {
        name: "Hermes 3",
        summary: "Wszechstronny czat z kreatywnym zapasem.",
        note: "Temperatura i kara za powtórzenia są zgodne z oficjalnym przykładem Hermes 3. Nieokreślone filtry pozostają wyłączone; długość odpowiedzi jest dostosowana do ZANTO.",
      },
      granite: {
        name: "Granite",
        summary: "Kontrolowany czat biznesowy i merytoryczny.",
        note: "Sprawdzona konfiguracja IBM Granite nie zawiera domyślnych wartości samplowania, dlatego ZANTO stosuje neutralny, ostrożny profil rodziny.",
      },
      olmo2: {
        name: "OLMo / OLMo 2",
        summary: "Otwarty, zrównoważony czat ogólny.",
        note: "OLMo 2 nie publikuje uniwersalnych ustawień samplowania. To wyraźnie oznaczony punkt wyjścia ZANTO.",
      },
      olmo3: {
        name: "OLMo 3",
        summary: "Instruct i rozumowanie z otwartym samplowaniem.",
        note: "Temperatura i Top-P są zgodne z oficjalnym zaleceniem Ai2. Długość producenta przekracza zakres suwaka ZANTO, dlatego jest ograniczona do 2000 tokenów.",
      },
      smollm2: {
        name: "SmolLM2",
        summary: "Spokojne samplowanie dla małych modeli.",
        note: "Temperatura i Top-P są zgodne z oficjalnym przykładem SmolLM2 Instruct. Nieokreślone filtry pozostają wyłączone.",
      },
      smollm3: {
        name: "SmolLM3 · Myślenie",
        summary: "Kompaktowy model z rozszerzonym rozumowaniem.",
        note: "Temperatura i Top-P są zgodne z oficjalną konfiguracją SmolLM3. 2000 tokenów może uciąć dłuższe ścieżki rozumowania.",
      },
    },
  },
  nl: {
    presetsTitle: "Startprofielen per modelfamilie",
    presetsHint:
      "Een profiel stelt alle eenvoudige en geavanceerde samplingwaarden in. Niet aanbevolen Min-P/DRY-waarden blijven uitgeschakeld; het contextvenster blijft ongewijzigd.",
    vendorBasis: "Fabrikantbasis",
    zantoBasis: "ZANTO-profiel",
    currentPreset: "Actief startprofiel",
    adjusted: "Individueel aangepast",
    infoLabel: "Uitleg tonen",
    baselineLabel: "ZANTO-uitgangspunt",
    presets: {
      roleplay: {
        name: "ZANTO Rollenspel",
        summary: "Gebalanceerd voor onbekende RP-tunes.",
        note: "Een bewust gekozen ZANTO-uitgangspunt wanneer een model geen samplingadvies publiceert.",
      },
      nymphaea: {
        name: "Nymphaea RP",
        summary: "Officieel ST-profiel met Min-P en DRY.",
        note: "Neemt de door de modelauteur gepubliceerde temperatuur 0,8, Min-P 0,05 en DRY-waarden over. De antwoordlengte is aangepast voor ZANTO.",
      },
      darkPlanet: {
        name: "Llama-3.1-128k-Dark-Planet-Uncensored",
        summary: "Zeer creatief 128K-Llama-3.1-rollenspel.",
        note: "Neemt de waarden uit het modelvoorbeeld over, inclusief Min-P 0,05. DRY blijft uit; de auteur raadt optioneel Smooth Sampling aan, dat ZANTO nog niet biedt.",
      },
      qwen25: {
        name: "Qwen 2.5",
        summary: "Regelvast en eerder beheerst.",
        note: "Sampling volgens de officiële Qwen 2.5-configuratie; alleen de antwoordlengte is aangepast voor ZANTO.",
      },
      qwen3Thinking: {
        name: "Qwen 3 · Denken",
        summary: "Voor de gewone denkmodus.",
        note: "Officiële waarden voor de beschikbare samplers. De daarnaast aanbevolen presence penalty ontbreekt in ZANTO; 2.000 tokens kunnen complex redeneren afkappen.",
      },
      qwen35Thinking: {
        name: "Qwen 3.5 · Denken",
        summary: "Ruimere sampling tijdens het denken.",
        note: "Officiële waarden voor de beschikbare samplers. De daarnaast aanbevolen presence penalty ontbreekt in ZANTO en de antwoordlengte is begrensd.",
      },
      qwen36Thinking: {
        name: "Qwen 3.6 · Denken",
        summary: "Officiële sampling in de standaardmodus.",
        note: "Qwen 3.6 denkt standaard na. ZANTO past de beschikbare fabrikantwaarden toe; presence penalty is niet beschikbaar en 2.000 tokens kunnen het denken afkappen.",
      },
      magnum: {
        name: "Magnum",
        summary: "Sfeervol, gedetailleerd proza.",
        note: "Magnum publiceert geen universele samplerstandaard; dit is een behoudend ZANTO-rollenspelprofiel.",
      },
      rocinante: {
        name: "Rocinante",
        summary: "Creatief, proactief vertellen.",
        note: "De auteur raadt DRY en temperaturen van 0,7 tot 1,2 aan, maar publiceert geen volledige DRY-waarden. ZANTO laat DRY daarom uitgeschakeld in plaats van waarden te verzinnen.",
      },
      stheno: {
        name: "Stheno v3.2",
        summary: "Levendig Llama 3-rollenspel.",
        note: "Temperatuur, Top-K, Min-P 0,075 en herhalingsstraf volgen de modelkaart; Top-P blijft open.",
      },
      llama3: {
        name: "Llama 3 / 3.1",
        summary: "Stabiel, beheerst en helder.",
        note: "Temperatuur en Top-P volgen de officiële Instruct-configuratie van Meta; niet opgegeven filters blijven uitgeschakeld.",
      },
      mistral: {
        name: "Mistral / Mixtral",
        summary: "Gericht met gematigde variatie.",
        note: "Mistral raadt hoogstens 0,7 temperatuur aan en slechts één hoofdfilter aan te passen; daarom blijft Top-P open en staat Top-K uit.",
      },
      command: {
        name: "Command R",
        summary: "Rustig, precies en contextgetrouw.",
        note: "Gebaseerd op de lage standaardtemperatuur en nucleus sampling van Cohere; verhoog deze voor creatiever rollenspel.",
      },
      gemma: {
        name: "Gemma 2 / 3",
        summary: "Bredere, creatievere woordkeuze.",
        note: "Sampling volgens de Gemma-configuratie van Google. Bij kleine RP-fine-tunes kan een lagere temperatuur stabieler zijn.",
      },
      phi: {
        name: "Phi 3 / 4",
        summary: "Compact, helder en eerder gericht.",
        note: "De gecontroleerde Phi Instruct-configuraties van Microsoft publiceren geen volledige sampler; daarom gebruikt ZANTO een voorzichtig, duidelijk gemarkeerd uitgangspunt.",
      },
      deepseekR1: {
        name: "DeepSeek R1 · Denken",
        summary: "Voor lang, stapsgewijs redeneren.",
        note: "Temperatuur en Top-P volgen het officiële R1-advies. Top-K blijft uit omdat er geen is opgegeven; 2.000 tokens kunnen lang redeneren afkappen.",
      },
      deepseekChat: {
        name: "DeepSeek Chat / V3",
        summary: "Gebalanceerd voor chat, code en proza.",
        note: "Sampling verschilt tussen DeepSeek-versies; daarom gebruiken V2/V3 en Coder een behoudend ZANTO-familieprofiel in plaats van verzonnen universele fabrikantwaarden.",
      },
      yi: {
        name: "Yi / Yi 1.5",
        summary: "Stabiele algemene chat.",
        note: "De officiële Yi 1.5 Chat-configuratie bevat geen samplingstandaarden; dit is daarom een gematigd ZANTO-uitgangspunt.",
      },
      hermes: {
        name: "Hermes / OpenHermes",
        summary: "Creatieve chat voor wisselende basisfamilies.",
        note: "Hermes 2 en OpenHermes gebruiken verschillende bases en publiceren geen gemeenschappelijke volledige sampler; dit is daarom een voorzichtig ZANTO-profiel.",
      },
      hermes3: {
        name: "Hermes 3",
        summary: "Veelzijdige chat met creatieve ruimte.",
        note: "Temperatuur en herhalingsstraf volgen het officiële Hermes 3-voorbeeld. Niet opgegeven filters blijven uit; de antwoordlengte is aangepast voor ZANTO.",
      },
      granite: {
        name: "Granite",
        summary: "Beheerste zakelijke en kennischat.",
        note: "De gecontroleerde IBM Granite-configuratie bevat geen samplingstandaarden; ZANTO past daarom een neutraal, behoudend familieprofiel toe.",
      },
      olmo2: {
        name: "OLMo / OLMo 2",
        summary: "Open, gebalanceerde algemene chat.",
        note: "OLMo 2 publiceert geen universele samplerstandaard. Dit is een duidelijk gemarkeerd ZANTO-uitgangspunt.",
      },
      olmo3: {
        name: "OLMo 3",
        summary: "Instruct en redeneren met open sampling.",
        note: "Temperatuur en Top-P volgen de officiële aanbeveling van Ai2. De lengte van de fabrikant overschrijdt de schuifregelaar van ZANTO en wordt daarom begrensd op 2.000 tokens.",
      },
      smollm2: {
        name: "SmolLM2",
        summary: "Rustige sampling voor kleine modellen.",
        note: "Temperatuur en Top-P volgen het officiële SmolLM2 Instruct-voorbeeld. Niet opgegeven filters blijven uitgeschakeld.",
      },
      smollm3: {
        name: "SmolLM3 · Denken",
        summary: "Compact model met uitgebreid redeneren.",
        note: "Temperatuur en Top-P volgen de officiële SmolLM3-configuratie. 2.000 tokens kunnen langere redeneersporen afkappen.",
      },
    },
  },
};
