// Models worth downloading, in rising order of memory need, with the reasons in German and
// English (the help shows German on a German page and English otherwise).

export interface DownloadTexts {
  hardware: string;
  why: string;
  note: string;
}

export interface RecommendedDownload {
  model: string;
  /** File name and size as shown, with a decimal comma in every language. */
  file: string;
  /** The trusted-link key of the model's download page. */
  target: string;
  de: DownloadTexts;
  en: DownloadTexts;
}

export const RECOMMENDED_DOWNLOADS: readonly RecommendedDownload[] = [
  {
    model: "RimDialogue v1 · 3B",
    file: "RimDialogue-3B-v1-Q4_K_M.gguf · 2,02 GB",
    target: "rimDialogue3",
    de: {
      hardware: "4 GB VRAM · kleinster brauchbarer Einstieg",
      why: "Sehr klein und schnell. Gut für erste Tests, kurze Dialoge und Rechner, auf denen ein größeres Modell nicht vollständig in den Grafikspeicher passt.",
      note: "Kein Ersatz für ein größeres Erzählmodell: Weltwissen, Gruppen, Logik und lange Chats sind deutlich schwächer. GPU-AllTalk besser nicht daneben betreiben.",
    },
    en: {
      hardware: "4 GB VRAM · smallest practical starting point",
      why: "Very small and fast. Useful for first tests, short dialogue, and computers that cannot fit a larger model fully in graphics memory.",
      note: "It is not a substitute for a larger storytelling model: world knowledge, groups, logic, and long chats are much weaker. Avoid running GPU AllTalk beside it.",
    },
  },
  {
    model: "Qwen2.5 Instruct · 7B",
    file: "Qwen2.5-7B-Instruct-Q4_K_M.gguf · 4,68 GB",
    target: "qwen25Instruct7",
    de: {
      hardware: "8 GB VRAM · gutes Deutsch und klare Regeln",
      why: "Hält sich zuverlässig an Anweisungen und Regeln und schreibt sauberes Deutsch. Ein guter Allrounder für strukturiertes Rollenspiel auf 8-GB-Karten.",
      note: "Nicht auf Rollenspiel trainiert, daher wirkt die Prosa eher nüchtern und vorsichtig. Mit AllTalk auf derselben Karte Q3_K_M wählen oder AllTalk über die CPU laufen lassen.",
    },
    en: {
      hardware: "8 GB VRAM · strong language and rule following",
      why: "Follows instructions and rules reliably and writes clean German and English. A good all-rounder for structured roleplay on 8 GB cards.",
      note: "It is not tuned for roleplay, so its prose can feel plain and cautious. With AllTalk on the same card, choose Q3_K_M or run AllTalk on the CPU.",
    },
  },
  {
    model: "Stheno v3.2 · 8B",
    file: "L3-8B-Stheno-v3.2-Q4_K_M.gguf · 4,92 GB",
    target: "stheno8",
    de: {
      hardware: "8 GB VRAM · spontanes klassisches Rollenspiel",
      why: "Beliebtes Llama-3-Rollenspiel-Tuning mit lebendigen, spontanen Figuren. Reagiert schnell und bleibt in klassischen Eins-zu-eins-Szenen in seiner Rolle.",
      note: "Vor allem auf Englisch trainiert; Deutsch funktioniert, klingt aber weniger natürlich. Die Llama-3-Basis hat nur 8K Kontext, lange Chats brauchen daher die bisherige Handlung. Mit AllTalk auf der Karte eher Q3_K_M.",
    },
    en: {
      hardware: "8 GB VRAM · spontaneous classic roleplay",
      why: "A popular Llama 3 roleplay tune with lively, spontaneous characters. It reacts quickly and stays in character in classic one-to-one scenes.",
      note: "It is mainly trained on English; German works but sounds less natural. The Llama 3 base has only 8K context, so long chats rely on the story so far. With AllTalk on the card, prefer Q3_K_M.",
    },
  },
  {
    model: "Magnum v4 · 9B",
    file: "magnum-v4-9b-Q4_K_M.gguf · 5,76 GB",
    target: "magnum9",
    de: {
      hardware: "8–10 GB VRAM · schöne Prosa auf kleinem Raum",
      why: "Bringt den Magnum-Stil mit gepflegter, atmosphärischer Prosa in ein kleines Gemma-2-Modell. Gut für beschreibende Szenen auf Mittelklasse-Karten.",
      note: "Das Kontextfenster von Gemma 2 ist mit 8K klein, und die Logik in komplexen Gruppenszenen ist begrenzt. Mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "8–10 GB VRAM · polished prose in a small model",
      why: "Brings Magnum's polished, atmospheric prose to a small Gemma 2 model. Well suited to descriptive scenes on mid-range cards.",
      note: "Gemma 2's context window is small at 8K, and logic in complex group scenes is limited. With AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "Qwen3.5 · 9B",
    file: "Qwen3.5-9B-Q4_K_M.gguf · 5,68 GB",
    target: "qwen35Instruct9",
    de: {
      hardware: "10–12 GB VRAM · moderner mehrsprachiger Allrounder",
      why: "Modernes mehrsprachiges Modell mit starker Befolgung von Anweisungen und gutem Deutsch. Kommt für seine Größe gut mit Regeln, Lore und längerem Kontext zurecht.",
      note: "Ein Denkmodell: Es braucht ein aktuelles KoboldCpp, und sichtbare <think>-Abschnitte können in Antworten erscheinen. Das Denken kostet Tokens und Zeit. Mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "10–12 GB VRAM · modern multilingual all-rounder",
      why: "A modern multilingual model with strong instruction following and good German. It handles rules, lore, and longer contexts well for its size.",
      note: "A thinking model: it needs a current KoboldCpp, and visible <think> sections can appear in replies. Thinking costs tokens and time. With AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "Magnum v4 · 12B",
    file: "magnum-v4-12b-Q4_K_M.gguf · 7,48 GB",
    target: "magnum12",
    de: {
      hardware: "12 GB VRAM · Atmosphäre und Emotionen",
      why: "Viel Atmosphäre und emotionale Tiefe auf Mistral-Nemo-Basis. Eine der beliebtesten Wahlen für immersives Rollenspiel auf 12-GB-Karten.",
      note: "Kann in langen Chats blumig werden oder von Regeln abweichen; eine niedrigere Temperatur hilft. Mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "12 GB VRAM · atmosphere and emotion",
      why: "Rich atmosphere and emotional depth on a Mistral Nemo base. One of the most popular choices for immersive roleplay on 12 GB cards.",
      note: "It can turn flowery or drift from rules in long chats; a lower temperature helps. With AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "Rocinante X v1 · 12B",
    file: "Rocinante-X-12B-v1-Q4_K_M.gguf · 7,48 GB",
    target: "rocinante12",
    de: {
      hardware: "12 GB VRAM · aktive Allround-Rollenspiele",
      why: "Aktiver Erzähler auf Mistral-Nemo-Basis, der Szenen von selbst vorantreibt. Gut für Abenteuer, in denen die KI Initiative zeigen soll.",
      note: "Die Eigeninitiative kann die Pläne des Spielers überrollen; mit klaren Hinweisen steuern. Mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "12 GB VRAM · proactive all-round roleplay",
      why: "A proactive storyteller on a Mistral Nemo base that moves scenes forward by itself. Good for adventures in which the AI should take initiative.",
      note: "Its initiative can override the player's plans; steer it with clear notes. With AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "Qwen2.5 Instruct · 14B",
    file: "Qwen2.5-14B-Instruct-Q4_K_M.gguf · 8,99 GB",
    target: "qwen25Instruct14",
    de: {
      hardware: "16 GB VRAM · stabiles Deutsch, Logik und Weltregeln",
      why: "Stabiles Deutsch, solide Logik und verlässliche Einhaltung von Weltregeln und Lore. Eine starke Wahl, wenn Beständigkeit wichtiger ist als blumige Prosa.",
      note: "Nicht auf Rollenspiel trainiert, Figuren können daher neutral klingen. Mit AllTalk auf einer 16-GB-Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "16 GB VRAM · stable language, logic, and world rules",
      why: "Stable language, sound logic, and reliable adherence to world rules and lore. A strong choice when consistency matters more than flowery prose.",
      note: "It is not tuned for roleplay, so characters can sound neutral. With AllTalk on a 16 GB card, choose Q3_K_M.",
    },
  },
  {
    model: "EVA-Qwen2.5 v0.2 · 14B",
    file: "EVA-Qwen2.5-14B-v0.2-Q4_K_M.gguf · 8,99 GB",
    target: "evaQwen14",
    de: {
      hardware: "16 GB VRAM · Qwen-Logik mit Rollenspiel-Tuning",
      why: "Verbindet die Logik von Qwen 2.5 mit einem Rollenspiel- und Erzähl-Tuning. Figuren werden lebendiger, Regeln und Lore bleiben stimmig.",
      note: "In strengen Formaten etwas weniger diszipliniert als das reine Qwen 2.5 Instruct. Mit AllTalk auf einer 16-GB-Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "16 GB VRAM · Qwen logic with roleplay tuning",
      why: "Combines Qwen 2.5's logic with a roleplay and storytelling tune. Characters become livelier while rules and lore stay consistent.",
      note: "It is slightly less disciplined in strict formats than the plain Qwen 2.5 Instruct. With AllTalk on a 16 GB card, choose Q3_K_M.",
    },
  },
  {
    model: "Rocinante XL v1 · 16B",
    file: "Rocinante-XL-16B-v1-Q4_K_M.gguf · 10,06 GB",
    target: "rocinante16",
    de: {
      hardware: "16 GB VRAM · mehr Tiefe und Eigeninitiative",
      why: "Vergrößerter Rocinante mit mehr Tiefe, besserem Szenengedächtnis und noch mehr Eigeninitiative. Ein Schritt nach oben für 16-GB-Karten.",
      note: "Vergrößerte Modelle können weniger berechenbar sein als native Größen. Mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "16 GB VRAM · greater depth and initiative",
      why: "An upscaled Rocinante with more depth, a better memory for scenes, and even more initiative. A step up for 16 GB cards.",
      note: "Upscaled models can be less predictable than native sizes. With AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "Magnum v4 · 22B",
    file: "magnum-v4-22b-Q4_K_M.gguf · 13,3 GB",
    target: "magnum22",
    de: {
      hardware: "20–24 GB VRAM · deutlich bessere Prosa",
      why: "Deutlich bessere Prosa und vielschichtigere Figuren als die 12B-Version, auf Mistral-Small-Basis.",
      note: "Braucht für die volle Auslagerung 20–24 GB VRAM; auf kleineren Karten laufen Teile über die CPU und werden langsam. Mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "20–24 GB VRAM · substantially better prose",
      why: "Noticeably better prose and more nuanced characters than the 12B version, on a Mistral Small base.",
      note: "It needs 20–24 GB of VRAM for a full offload; on smaller cards parts run on the CPU and become slow. With AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "Cydonia v4.3 · 24B",
    file: "Cydonia-24B-v4.3-Q4_K_M.gguf · 14,33 GB",
    target: "cydonia24",
    de: {
      hardware: "24 GB VRAM · ausführliche Szenen und Gruppen",
      why: "Ein Mistral-Small-Rollenspiel-Tuning für ausführliche Szenen, mehrere Figuren und längere Handlungen.",
      note: "Antworten fallen gern lang aus; bei Bedarf die maximalen Tokens senken. Mit AllTalk auf einer 24-GB-Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "24 GB VRAM · detailed scenes and groups",
      why: "A Mistral Small roleplay tune for detailed scenes, several characters, and longer storylines.",
      note: "Replies tend to be long; lower the maximum tokens if needed. With AllTalk on a 24 GB card, choose Q3_K_M.",
    },
  },
  {
    model: "Magnum v4 · 27B",
    file: "magnum-v4-27b-Q4_K_M.gguf · 16,6 GB",
    target: "magnum27",
    de: {
      hardware: "24 GB VRAM · literarische Langform",
      why: "Literarische, sorgfältig komponierte Prosa auf Gemma-2-27B-Basis. Stark für lange Erzählungen und beschreibende Passagen.",
      note: "Das kleine Kontextfenster von Gemma 2 (8K) begrenzt lange Chats. Mit AllTalk auf einer 24-GB-Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "24 GB VRAM · literary long-form writing",
      why: "Literary, carefully composed prose on a Gemma 2 27B base. Strong for long-form storytelling and descriptive narration.",
      note: "Gemma 2's small context window (8K) limits long chats. With AllTalk on a 24 GB card, choose Q3_K_M.",
    },
  },
  {
    model: "Qwen3.5 · 27B",
    file: "Qwen3.5-27B-Q4_K_M.gguf · 16,7 GB",
    target: "qwen35Instruct27",
    de: {
      hardware: "24 GB VRAM · modernes Deutsch und lange Zusammenhänge",
      why: "Modernes Modell mit sehr gutem Deutsch und starkem Zusammenhalt über lange Strecken. Behält Lore, Handlungsstränge und Regeln auch in langen Chats im Blick.",
      note: "Ein Denkmodell: Es braucht ein aktuelles KoboldCpp, und sichtbare <think>-Abschnitte können erscheinen. Das Denken macht Antworten langsamer. Mit AllTalk auf einer 24-GB-Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "24 GB VRAM · modern language and long-range coherence",
      why: "A modern model with very good German and strong long-range coherence. It keeps track of lore, plot threads, and rules in long chats.",
      note: "A thinking model: it needs a current KoboldCpp, and visible <think> sections can appear. Thinking makes replies slower. With AllTalk on a 24 GB card, choose Q3_K_M.",
    },
  },
  {
    model: "Qwen3 · 30B-A3B MoE",
    file: "Qwen3-30B-A3B-Q4_K_M.gguf · 18,6 GB",
    target: "qwen3MoE30",
    de: {
      hardware: "24 GB VRAM · schnelle große Qwen-Alternative",
      why: "Ein Mixture-of-Experts-Modell, das pro Token nur etwa 3B Parameter nutzt. Für seine Größe schnell, mit Qwens starker Logik und Sprachkenntnis.",
      note: "Ein Denkmodell: Es braucht ein aktuelles KoboldCpp, und sichtbare <think>-Abschnitte können erscheinen. Die Prosa ist weniger lebendig als bei reinen Rollenspiel-Tunings. Mit AllTalk auf einer 24-GB-Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "24 GB VRAM · fast large Qwen alternative",
      why: "A mixture-of-experts model that uses only about 3B parameters per token. Fast for its size, with Qwen's strong logic and languages.",
      note: "A thinking model: it needs a current KoboldCpp, and visible <think> sections can appear. Its prose is less vivid than that of dedicated roleplay tunes. With AllTalk on a 24 GB card, choose Q3_K_M.",
    },
  },
  {
    model: "Skyfall v4.2 · 31B",
    file: "Skyfall-31B-v4.2-Q4_K_M.gguf · 19,30 GB",
    target: "skyfall31",
    de: {
      hardware: "24 GB VRAM · natürliche Dialoge und feine Gefühle",
      why: "Vergrößertes Mistral-Small-Tuning mit natürlichen Dialogen und fein abgestuften Gefühlen. Figuren reagieren glaubwürdig auf leise Zwischentöne.",
      note: "Füllt eine 24-GB-Karte fast vollständig; lange Kontexte können Teile auf die CPU verdrängen. Mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "24 GB VRAM · natural dialogue and nuanced emotion",
      why: "An upscaled Mistral Small tune with natural dialogue and finely shaded emotions. Characters react believably to subtle cues.",
      note: "It fills a 24 GB card almost completely; long contexts can push parts onto the CPU. With AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "Qwen2.5 Instruct · 32B",
    file: "Qwen2.5-32B-Instruct-Q4_K_M.gguf · 19,85 GB",
    target: "qwen25Instruct32",
    de: {
      hardware: "24 GB VRAM · maximale Regel- und Sprachstärke ohne RP-Tuning",
      why: "Die stärkste Regeltreue und Sprachqualität dieser Liste ohne Rollenspiel-Tuning. Ideal für komplexe Welten, strenge Formate und umfangreiche Lore.",
      note: "Ohne Rollenspiel-Tuning klingen Figuren neutral. Braucht die vollen 24 GB; mit AllTalk auf der Karte Q3_K_M wählen.",
    },
    en: {
      hardware: "24 GB VRAM · maximum rule and language strength without RP tuning",
      why: "The strongest rule following and language quality in this list without a roleplay tune. Ideal for complex worlds, strict formats, and extensive lore.",
      note: "Without a roleplay tune, characters sound neutral. It needs the full 24 GB; with AllTalk on the card, choose Q3_K_M.",
    },
  },
  {
    model: "EVA-Qwen2.5 v0.2 · 32B",
    file: "EVA-Qwen2.5-32B-v0.2-Q4_K_M.gguf · 19,85 GB",
    target: "evaQwen32",
    de: {
      hardware: "24 GB VRAM · starke Qwen-Rollenspielmischung",
      why: "Starke Rollenspielmischung auf Basis von Qwen 2.5 32B: lebendige Figuren mit Qwens Logik und Beständigkeit.",
      note: "Braucht die vollen 24 GB; mit AllTalk auf der Karte Q3_K_M wählen. Gelegentlich ausschweifender als das Instruct-Modell.",
    },
    en: {
      hardware: "24 GB VRAM · strong Qwen roleplay blend",
      why: "A strong roleplay blend on Qwen 2.5 32B: lively characters with Qwen's logic and consistency.",
      note: "It needs the full 24 GB; with AllTalk on the card, choose Q3_K_M. It is occasionally more verbose than the Instruct model.",
    },
  },
  {
    model: "Valkyrie v2.1 · 49B",
    file: "Valkyrie-49B-v2j-Q3_K_M.gguf · 24,3 GB",
    target: "valkyrie49",
    de: {
      hardware: "32 GB VRAM · High-End zwischen 32B und 70B",
      why: "High-End-Modell auf Llama-3.3-Nemotron-Basis zwischen der 32B- und der 70B-Klasse, mit starkem Denkvermögen und reichem Rollenspiel.",
      note: "Braucht selbst in Q3_K_M etwa 32 GB VRAM; auf 24-GB-Karten laufen große Teile über die CPU. AllTalk dann besser über die CPU betreiben.",
    },
    en: {
      hardware: "32 GB VRAM · high-end model between 32B and 70B",
      why: "A high-end model on a Llama 3.3 Nemotron base between the 32B and 70B classes, with strong reasoning and rich roleplay.",
      note: "Even in Q3_K_M it needs about 32 GB of VRAM; on 24 GB cards large parts run on the CPU. Run AllTalk on the CPU beside it.",
    },
  },
  {
    model: "Anubis v1.2 · 70B",
    file: "Anubis-70B-v1.2-Q4_K_S.gguf · 40,35 GB",
    target: "anubis70",
    de: {
      hardware: "48 GB VRAM · große spezialisierte RP-Klasse",
      why: "Großes spezialisiertes Rollenspielmodell auf Llama-3.3-70B-Basis mit tiefen Figuren, starkem Weltwissen und langen, stimmigen Szenen.",
      note: "Braucht etwa 48 GB VRAM, zum Beispiel zwei 24-GB-Karten; sonst läuft es mit CPU-Auslagerung langsam. AllTalk über die CPU betreiben.",
    },
    en: {
      hardware: "48 GB VRAM · large specialist RP class",
      why: "A large specialised roleplay model on a Llama 3.3 70B base with deep characters, strong world knowledge, and long, coherent scenes.",
      note: "It needs about 48 GB of VRAM, for example two 24 GB cards; otherwise it runs slowly with CPU offload. Run AllTalk on the CPU.",
    },
  },
  {
    model: "Magnum v4 · 72B (Qwen-Basis)",
    file: "Q3_K_L · 39,5 GB · alle Dateiteile laden",
    target: "magnum72",
    de: {
      hardware: "48 GB VRAM · Magnum-Prosa mit Qwen-Unterbau",
      why: "Magnums atmosphärische Prosa auf Qwen-2.5-72B-Basis, mit mehr Logik und Sprachstärke als die kleineren Magnum-Modelle.",
      note: "In mehrere Dateien geteilt: alle Teile in denselben Ordner laden. Braucht etwa 48 GB VRAM; AllTalk über die CPU betreiben.",
    },
    en: {
      hardware: "48 GB VRAM · Magnum prose on a Qwen base",
      why: "Magnum's atmospheric prose on a Qwen 2.5 72B base, with more logic and language strength than the smaller Magnum models.",
      note: "It is split into several files: download all parts into the same folder. It needs about 48 GB of VRAM; run AllTalk on the CPU.",
    },
  },
  {
    model: "Magnum v4 · 123B",
    file: "Q3_K_L · 64,6 GB · 3 zusammengehörige Dateien",
    target: "magnum123",
    de: {
      hardware: "80+ GB kombinierter RAM/VRAM · Mehr-GPU- und CPU-Klasse",
      why: "Das größte Magnum auf Mistral-Large-Basis: herausragende Prosa und Figurentiefe für Mehr-GPU-Systeme oder Rechner mit sehr viel Speicher.",
      note: "Besteht aus drei zusammengehörigen Dateien; alle herunterladen. Braucht 80 GB oder mehr kombinierten RAM/VRAM und ist über die CPU langsam. AllTalk über die CPU betreiben.",
    },
    en: {
      hardware: "80+ GB combined RAM/VRAM · multi-GPU and CPU class",
      why: "The largest Magnum on a Mistral Large base: outstanding prose and character depth for multi-GPU systems or computers with a lot of memory.",
      note: "It consists of three files that belong together; download all of them. It needs 80 GB or more of combined RAM and VRAM and is slow on the CPU. Run AllTalk on the CPU.",
    },
  },
];

/** The labels of a download card. */
export const DOWNLOAD_CARD_TEXTS = {
  de: { why: "Warum?", note: "Beachten:", open: "↗ GGUF-Dateien auf Hugging Face öffnen" },
  en: { why: "Why?", note: "Keep in mind:", open: "↗ Open GGUF files on Hugging Face" },
} as const;
