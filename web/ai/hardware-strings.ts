// Texts of the hardware panel and the system monitor's graphics-memory note.
import { pick, type LanguageTable } from "../shell/languages";
import { HARDWARE_TITLE } from "./hardware-title";

export interface HardwareStrings {
  title: string;
  intro: string;
  backend: string;
  auto: string;
  cuda: string;
  vulkan: string;
  cpu: string;
  backendHint: string;
  detected: string;
  noGpu: string;
  recommendation: string;
  verify: string;
  verifying: string;
  verified: string;
  active: string;
  advanced: string;
  gpuLayers: string;
  automatic: string;
  manual: string;
  gpuLayersHint: string;
  threads: string;
  threadsHint: string;
  memory: string;
  memoryAuto: string;
  memoryLow: string;
  memoryDisabled: string;
  memoryHint: string;
  compatibility: string;
  compatibilityNormal: string;
  compatibilityNoAvx2: string;
  compatibilityFailsafe: string;
  compatibilityHint: string;
  restartHint: string;
  vramUnavailable: string;
  binary: string;
}

export const HARDWARE_STRINGS: LanguageTable<HardwareStrings> = {
  de: {
    title: HARDWARE_TITLE,
    intro:
      "ZANTO wählt einen sicheren KoboldCpp-Start für NVIDIA, AMD, Intel oder reinen CPU-Betrieb. „Automatisch“ ist der empfohlene Einstieg.",
    backend: "Hardwareprofil",
    auto: "Automatisch (empfohlen)",
    cuda: "NVIDIA / CUDA",
    vulkan: "Vulkan (AMD, Intel, NVIDIA)",
    cpu: "Nur CPU",
    backendHint:
      "CUDA ist für NVIDIA gedacht. Vulkan ist der breite GPU-Weg für AMD, Intel und NVIDIA. CPU benötigt keine Grafikkarte.",
    detected: "Erkannt",
    noGpu: "Keine nutzbare Grafikkarte erkannt",
    recommendation: "Empfehlung",
    verify: "KoboldCpp prüfen",
    verifying: "Prüfe …",
    verified: "Startoptionen geprüft",
    active: "Aktiv",
    advanced: "Feineinstellungen",
    gpuLayers: "GPU-Layer",
    automatic: "Automatisch",
    manual: "Manuell",
    gpuLayersHint:
      "Automatisch lässt KoboldCpp die passende Auslagerung bestimmen. Bei Speicherfehlern manuell weniger Layer wählen; 0 deaktiviert die Auslagerung.",
    threads: "CPU-Threads",
    threadsHint:
      "Automatisch verwendet die KoboldCpp-Empfehlung. Manuell sind meist ungefähr so viele Threads wie physische CPU-Kerne sinnvoll.",
    memory: "Speichermodus",
    memoryAuto: "Normal / automatisch",
    memoryLow: "Wenig Speicher",
    memoryDisabled: "Batching deaktivieren",
    memoryHint:
      "„Wenig Speicher“ reduziert die Batchgröße auf 128. Ohne Batching sinkt der Speicherbedarf weiter, die Verarbeitung wird aber deutlich langsamer.",
    compatibility: "Altgeräte-Kompatibilität",
    compatibilityNormal: "Normal",
    compatibilityNoAvx2: "Ohne AVX2",
    compatibilityFailsafe: "Failsafe für sehr alte CPUs",
    compatibilityHint:
      "Nur bei Startabstürzen auf älteren Prozessoren verwenden. Diese Modi kosten Geschwindigkeit; für alte Hardware ist zusätzlich die KoboldCpp-oldpc-Datei vorgesehen.",
    restartHint: "Änderungen gelten beim nächsten Start der Text-KI.",
    vramUnavailable: "VRAM für diesen Hersteller nicht zuverlässig messbar",
    binary: "Dateityp",
  },
  en: {
    title: HARDWARE_TITLE,
    intro:
      "ZANTO selects a safe KoboldCpp launch for NVIDIA, AMD, Intel, or CPU-only operation. Automatic is the recommended starting point.",
    backend: "Hardware profile",
    auto: "Automatic (recommended)",
    cuda: "NVIDIA / CUDA",
    vulkan: "Vulkan (AMD, Intel, NVIDIA)",
    cpu: "CPU only",
    backendHint:
      "CUDA targets NVIDIA. Vulkan is the broad GPU path for AMD, Intel, and NVIDIA. CPU mode needs no graphics card.",
    detected: "Detected",
    noGpu: "No usable graphics card detected",
    recommendation: "Recommendation",
    verify: "Check KoboldCpp",
    verifying: "Checking …",
    verified: "Launch options checked",
    active: "Active",
    advanced: "Fine tuning",
    gpuLayers: "GPU layers",
    automatic: "Automatic",
    manual: "Manual",
    gpuLayersHint:
      "Automatic lets KoboldCpp determine the offload. If memory runs out, select fewer layers manually; 0 disables offloading.",
    threads: "CPU threads",
    threadsHint:
      "Automatic uses the KoboldCpp recommendation. A manual value near the physical CPU core count is usually suitable.",
    memory: "Memory mode",
    memoryAuto: "Normal / automatic",
    memoryLow: "Low memory",
    memoryDisabled: "Disable batching",
    memoryHint:
      "Low memory uses a batch size of 128. Disabling batching saves more memory but is significantly slower.",
    compatibility: "Legacy compatibility",
    compatibilityNormal: "Normal",
    compatibilityNoAvx2: "Without AVX2",
    compatibilityFailsafe: "Failsafe for very old CPUs",
    compatibilityHint:
      "Use only for startup crashes on older processors. These modes reduce speed; old hardware may also need the KoboldCpp oldpc build.",
    restartHint: "Changes apply the next time the Text AI starts.",
    vramUnavailable: "VRAM cannot be measured reliably for this vendor",
    binary: "Binary type",
  },
  fr: {
    title: HARDWARE_TITLE,
    intro:
      "ZANTO choisit un démarrage sûr de KoboldCpp pour NVIDIA, AMD, Intel ou un fonctionnement sur CPU seul. « Automatique » est le point de départ recommandé.",
    backend: "Profil matériel",
    auto: "Automatique (recommandé)",
    cuda: "NVIDIA / CUDA",
    vulkan: "Vulkan (AMD, Intel, NVIDIA)",
    cpu: "CPU seul",
    backendHint:
      "CUDA est destiné à NVIDIA. Vulkan est la voie GPU polyvalente pour AMD, Intel et NVIDIA. Le mode CPU ne nécessite pas de carte graphique.",
    detected: "Détecté",
    noGpu: "Aucune carte graphique utilisable détectée",
    recommendation: "Recommandation",
    verify: "Vérifier KoboldCpp",
    verifying: "Vérification …",
    verified: "Options de démarrage vérifiées",
    active: "Actif",
    advanced: "Réglages fins",
    gpuLayers: "Couches GPU",
    automatic: "Automatique",
    manual: "Manuel",
    gpuLayersHint:
      "En automatique, KoboldCpp détermine lui-même le déchargement. En cas de manque de mémoire, choisis manuellement moins de couches ; 0 désactive le déchargement.",
    threads: "Threads CPU",
    threadsHint:
      "En automatique, la recommandation de KoboldCpp est utilisée. En manuel, une valeur proche du nombre de cœurs physiques convient généralement.",
    memory: "Mode mémoire",
    memoryAuto: "Normal / automatique",
    memoryLow: "Mémoire réduite",
    memoryDisabled: "Désactiver le batching",
    memoryHint:
      "« Mémoire réduite » ramène la taille de lot à 128. Sans batching, la mémoire nécessaire baisse encore, mais le traitement devient nettement plus lent.",
    compatibility: "Compatibilité anciens appareils",
    compatibilityNormal: "Normal",
    compatibilityNoAvx2: "Sans AVX2",
    compatibilityFailsafe: "Failsafe pour très anciens CPU",
    compatibilityHint:
      "À utiliser seulement si le démarrage plante sur un processeur ancien. Ces modes coûtent de la vitesse ; le matériel ancien peut aussi nécessiter la version oldpc de KoboldCpp.",
    restartHint: "Les modifications s’appliquent au prochain démarrage de l’IA texte.",
    vramUnavailable: "La VRAM de ce fabricant ne peut pas être mesurée de façon fiable",
    binary: "Type de fichier",
  },
  es: {
    title: HARDWARE_TITLE,
    intro:
      "ZANTO elige un arranque seguro de KoboldCpp para NVIDIA, AMD, Intel o funcionamiento solo con CPU. «Automático» es el punto de partida recomendado.",
    backend: "Perfil de hardware",
    auto: "Automático (recomendado)",
    cuda: "NVIDIA / CUDA",
    vulkan: "Vulkan (AMD, Intel, NVIDIA)",
    cpu: "Solo CPU",
    backendHint:
      "CUDA está pensado para NVIDIA. Vulkan es la vía GPU amplia para AMD, Intel y NVIDIA. El modo CPU no necesita tarjeta gráfica.",
    detected: "Detectado",
    noGpu: "No se detectó ninguna tarjeta gráfica utilizable",
    recommendation: "Recomendación",
    verify: "Comprobar KoboldCpp",
    verifying: "Comprobando …",
    verified: "Opciones de arranque comprobadas",
    active: "Activo",
    advanced: "Ajustes finos",
    gpuLayers: "Capas de GPU",
    automatic: "Automático",
    manual: "Manual",
    gpuLayersHint:
      "En automático, KoboldCpp determina la descarga adecuada. Si falta memoria, elige manualmente menos capas; 0 desactiva la descarga.",
    threads: "Hilos de CPU",
    threadsHint:
      "En automático se usa la recomendación de KoboldCpp. En manual suele convenir un valor cercano al número de núcleos físicos.",
    memory: "Modo de memoria",
    memoryAuto: "Normal / automático",
    memoryLow: "Poca memoria",
    memoryDisabled: "Desactivar batching",
    memoryHint:
      "«Poca memoria» reduce el tamaño de lote a 128. Sin batching se ahorra aún más memoria, pero el procesamiento es bastante más lento.",
    compatibility: "Compatibilidad con equipos antiguos",
    compatibilityNormal: "Normal",
    compatibilityNoAvx2: "Sin AVX2",
    compatibilityFailsafe: "Failsafe para CPU muy antiguas",
    compatibilityHint:
      "Úsalo solo si el arranque falla en procesadores antiguos. Estos modos reducen la velocidad; el hardware antiguo puede necesitar además la versión oldpc de KoboldCpp.",
    restartHint: "Los cambios se aplican la próxima vez que se inicie la IA de texto.",
    vramUnavailable: "La VRAM de este fabricante no se puede medir de forma fiable",
    binary: "Tipo de archivo",
  },
  it: {
    title: HARDWARE_TITLE,
    intro:
      "ZANTO sceglie un avvio sicuro di KoboldCpp per NVIDIA, AMD, Intel o per il solo funzionamento su CPU. «Automatico» è il punto di partenza consigliato.",
    backend: "Profilo hardware",
    auto: "Automatico (consigliato)",
    cuda: "NVIDIA / CUDA",
    vulkan: "Vulkan (AMD, Intel, NVIDIA)",
    cpu: "Solo CPU",
    backendHint:
      "CUDA è pensato per NVIDIA. Vulkan è la via GPU più ampia per AMD, Intel e NVIDIA. La modalità CPU non richiede una scheda grafica.",
    detected: "Rilevato",
    noGpu: "Nessuna scheda grafica utilizzabile rilevata",
    recommendation: "Consiglio",
    verify: "Verifica KoboldCpp",
    verifying: "Verifica in corso …",
    verified: "Opzioni di avvio verificate",
    active: "Attivo",
    advanced: "Regolazioni fini",
    gpuLayers: "Layer GPU",
    automatic: "Automatico",
    manual: "Manuale",
    gpuLayersHint:
      "In automatico KoboldCpp determina lo scaricamento adatto. Se la memoria non basta, scegli manualmente meno layer; 0 disattiva lo scaricamento.",
    threads: "Thread CPU",
    threadsHint:
      "In automatico si usa la raccomandazione di KoboldCpp. In manuale di solito conviene un valore vicino al numero di core fisici.",
    memory: "Modalità memoria",
    memoryAuto: "Normale / automatica",
    memoryLow: "Poca memoria",
    memoryDisabled: "Disattiva il batching",
    memoryHint:
      "«Poca memoria» riduce la dimensione del batch a 128. Senza batching la memoria necessaria cala ancora, ma l’elaborazione diventa molto più lenta.",
    compatibility: "Compatibilità con hardware datato",
    compatibilityNormal: "Normale",
    compatibilityNoAvx2: "Senza AVX2",
    compatibilityFailsafe: "Failsafe per CPU molto vecchie",
    compatibilityHint:
      "Da usare solo se l’avvio si blocca su processori più vecchi. Queste modalità costano velocità; l’hardware datato può richiedere anche la versione oldpc di KoboldCpp.",
    restartHint: "Le modifiche valgono dal prossimo avvio dell’IA testuale.",
    vramUnavailable: "La VRAM di questo produttore non è misurabile in modo affidabile",
    binary: "Tipo di file",
  },
  pl: {
    title: HARDWARE_TITLE,
    intro:
      "ZANTO wybiera bezpieczne uruchomienie KoboldCpp dla NVIDIA, AMD, Intel lub pracy wyłącznie na CPU. „Automatycznie” to zalecany punkt wyjścia.",
    backend: "Profil sprzętu",
    auto: "Automatycznie (zalecane)",
    cuda: "NVIDIA / CUDA",
    vulkan: "Vulkan (AMD, Intel, NVIDIA)",
    cpu: "Tylko CPU",
    backendHint:
      "CUDA jest przeznaczona dla NVIDIA. Vulkan to uniwersalna ścieżka GPU dla AMD, Intel i NVIDIA. Tryb CPU nie wymaga karty graficznej.",
    detected: "Wykryto",
    noGpu: "Nie wykryto użytecznej karty graficznej",
    recommendation: "Zalecenie",
    verify: "Sprawdź KoboldCpp",
    verifying: "Sprawdzanie …",
    verified: "Opcje uruchomienia sprawdzone",
    active: "Aktywne",
    advanced: "Ustawienia szczegółowe",
    gpuLayers: "Warstwy GPU",
    automatic: "Automatycznie",
    manual: "Ręcznie",
    gpuLayersHint:
      "Automatycznie KoboldCpp sam dobiera przeniesienie warstw. Przy błędach pamięci wybierz ręcznie mniej warstw; 0 wyłącza przenoszenie.",
    threads: "Wątki CPU",
    threadsHint:
      "Automatycznie używana jest rekomendacja KoboldCpp. Ręcznie zwykle sprawdza się mniej więcej tyle wątków, ile fizycznych rdzeni CPU.",
    memory: "Tryb pamięci",
    memoryAuto: "Normalny / automatyczny",
    memoryLow: "Mało pamięci",
    memoryDisabled: "Wyłącz batching",
    memoryHint:
      "„Mało pamięci” zmniejsza rozmiar partii do 128. Bez batchingu zużycie pamięci spada jeszcze bardziej, ale przetwarzanie jest wyraźnie wolniejsze.",
    compatibility: "Zgodność ze starszym sprzętem",
    compatibilityNormal: "Normalny",
    compatibilityNoAvx2: "Bez AVX2",
    compatibilityFailsafe: "Failsafe dla bardzo starych CPU",
    compatibilityHint:
      "Używaj tylko przy awariach startu na starszych procesorach. Te tryby obniżają szybkość; stary sprzęt może dodatkowo wymagać wersji oldpc KoboldCpp.",
    restartHint: "Zmiany obowiązują od następnego uruchomienia AI tekstowej.",
    vramUnavailable: "VRAM tego producenta nie da się wiarygodnie zmierzyć",
    binary: "Typ pliku",
  },
  nl: {
    title: HARDWARE_TITLE,
    intro:
      "ZANTO kiest een veilige KoboldCpp-start voor NVIDIA, AMD, Intel of alleen CPU. ‘Automatisch’ is het aanbevolen startpunt.",
    backend: "Hardwareprofiel",
    auto: "Automatisch (aanbevolen)",
    cuda: "NVIDIA / CUDA",
    vulkan: "Vulkan (AMD, Intel, NVIDIA)",
    cpu: "Alleen CPU",
    backendHint:
      "CUDA is bedoeld voor NVIDIA. Vulkan is de brede GPU-route voor AMD, Intel en NVIDIA. De CPU-modus heeft geen grafische kaart nodig.",
    detected: "Gedetecteerd",
    noGpu: "Geen bruikbare grafische kaart gedetecteerd",
    recommendation: "Aanbeveling",
    verify: "KoboldCpp controleren",
    verifying: "Controleren …",
    verified: "Startopties gecontroleerd",
    active: "Actief",
    advanced: "Fijnafstelling",
    gpuLayers: "GPU-lagen",
    automatic: "Automatisch",
    manual: "Handmatig",
    gpuLayersHint:
      "Automatisch laat KoboldCpp de uitbesteding bepalen. Bij geheugenfouten handmatig minder lagen kiezen; 0 schakelt de uitbesteding uit.",
    threads: "CPU-threads",
    threadsHint:
      "Automatisch gebruikt de aanbeveling van KoboldCpp. Handmatig is een waarde rond het aantal fysieke CPU-kernen meestal geschikt.",
    memory: "Geheugenmodus",
    memoryAuto: "Normaal / automatisch",
    memoryLow: "Weinig geheugen",
    memoryDisabled: "Batching uitschakelen",
    memoryHint:
      "‘Weinig geheugen’ verkleint de batchgrootte tot 128. Zonder batching daalt het geheugengebruik verder, maar de verwerking wordt duidelijk trager.",
    compatibility: "Compatibiliteit met oudere hardware",
    compatibilityNormal: "Normaal",
    compatibilityNoAvx2: "Zonder AVX2",
    compatibilityFailsafe: "Failsafe voor zeer oude CPU’s",
    compatibilityHint:
      "Alleen gebruiken bij crashes tijdens het starten op oudere processors. Deze modi kosten snelheid; voor oude hardware is ook de oldpc-versie van KoboldCpp bedoeld.",
    restartHint: "Wijzigingen gelden bij de volgende start van de tekst-AI.",
    vramUnavailable: "VRAM van deze fabrikant is niet betrouwbaar te meten",
    binary: "Bestandstype",
  },
};

export function hardwareStrings(language: string): HardwareStrings {
  return pick(HARDWARE_STRINGS, language);
}
