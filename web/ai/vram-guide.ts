// Which model files fit which graphics memory, with and without AllTalk on the same card.

export interface VramGuideRow {
  vram: string;
  gpu: string;
  /** The largest model file when only the text model uses the card. */
  textOnly: string;
  /** The same with AllTalk on the card. */
  withAllTalk: string;
  typicalModel: string;
}

export const VRAM_GUIDE: Readonly<Record<"de" | "en", readonly VramGuideRow[]>> = {
  de: [
    {
      vram: "4 GB",
      gpu: "z. B. GTX 1650",
      textOnly: "GGUF bis etwa 2 GB",
      withAllTalk: "AllTalk besser über CPU; für beide Modelle ist der VRAM zu knapp",
      typicalModel: "3B Q4_K_M",
    },
    {
      vram: "6 GB",
      gpu: "z. B. RTX 2060",
      textOnly: "GGUF bis etwa 3,5 GB",
      withAllTalk: "GGUF bis etwa 2 GB oder AllTalk über CPU",
      typicalModel: "3B/4B Q5_K_M; 7B nur kleiner oder teilweise über CPU",
    },
    {
      vram: "8 GB",
      gpu: "z. B. RTX 4060",
      textOnly: "GGUF bis etwa 5,5 GB",
      withAllTalk: "GGUF bis etwa 3 GB",
      typicalModel: "7B/8B Q4_K_M; mit AllTalk eher 3B/4B",
    },
    {
      vram: "10 GB",
      gpu: "z. B. RTX 3080 10 GB",
      textOnly: "GGUF bis etwa 7 GB",
      withAllTalk: "GGUF bis etwa 4,5 GB",
      typicalModel: "8B Q5_K_M; 12B Q4 nur teilweise über CPU",
    },
    {
      vram: "12 GB",
      gpu: "z. B. RTX 3060 12 GB",
      textOnly: "GGUF bis etwa 8,5 GB",
      withAllTalk: "GGUF bis etwa 5,5 GB",
      typicalModel: "12B/14B Q4_K_M; mit AllTalk 7B Q5 oder 8B Q4",
    },
    {
      vram: "16 GB",
      gpu: "z. B. RTX 4060 Ti 16 GB",
      textOnly: "GGUF bis etwa 12,5 GB",
      withAllTalk: "GGUF bis etwa 9,5 GB",
      typicalModel: "14B Q5_K_M oder 20B Q4_K_M; 22B meist teilweise über CPU",
    },
    {
      vram: "24 GB",
      gpu: "z. B. RTX 3090/4090",
      textOnly: "GGUF bis etwa 19,5 GB",
      withAllTalk: "GGUF bis etwa 16,5 GB",
      typicalModel: "30B Q4_K_M; 32B Q4 nur, wenn die Datei im Budget bleibt",
    },
    {
      vram: "32 GB",
      gpu: "z. B. RTX 5090",
      textOnly: "GGUF bis etwa 27 GB",
      withAllTalk: "GGUF bis etwa 24 GB",
      typicalModel: "32B Q5_K_M/Q6_K; 70B Q3 nur mit deutlichem CPU-Anteil",
    },
    {
      vram: "48 GB",
      gpu: "z. B. RTX A6000",
      textOnly: "GGUF bis etwa 42 GB",
      withAllTalk: "GGUF bis etwa 39 GB",
      typicalModel: "70B Q4 ohne GPU-AllTalk bis 42 GB; mit AllTalk Q3_K_M",
    },
  ],
  en: [
    {
      vram: "4 GB",
      gpu: "e.g. GTX 1650",
      textOnly: "GGUF up to about 2 GB",
      withAllTalk: "Prefer CPU for AllTalk; VRAM is too tight for both models",
      typicalModel: "3B Q4_K_M",
    },
    {
      vram: "6 GB",
      gpu: "e.g. RTX 2060",
      textOnly: "GGUF up to about 3.5 GB",
      withAllTalk: "GGUF up to about 2 GB or run AllTalk on CPU",
      typicalModel: "3B/4B Q5_K_M; 7B only smaller or partly on CPU",
    },
    {
      vram: "8 GB",
      gpu: "e.g. RTX 4060",
      textOnly: "GGUF up to about 5.5 GB",
      withAllTalk: "GGUF up to about 3 GB",
      typicalModel: "7B/8B Q4_K_M; with AllTalk prefer 3B/4B",
    },
    {
      vram: "10 GB",
      gpu: "e.g. RTX 3080 10 GB",
      textOnly: "GGUF up to about 7 GB",
      withAllTalk: "GGUF up to about 4.5 GB",
      typicalModel: "8B Q5_K_M; 12B Q4 only with partial CPU offload",
    },
    {
      vram: "12 GB",
      gpu: "e.g. RTX 3060 12 GB",
      textOnly: "GGUF up to about 8.5 GB",
      withAllTalk: "GGUF up to about 5.5 GB",
      typicalModel: "12B/14B Q4_K_M; with AllTalk 7B Q5 or 8B Q4",
    },
    {
      vram: "16 GB",
      gpu: "e.g. RTX 4060 Ti 16 GB",
      textOnly: "GGUF up to about 12.5 GB",
      withAllTalk: "GGUF up to about 9.5 GB",
      typicalModel: "14B Q5_K_M or 20B Q4_K_M; 22B usually partly on CPU",
    },
    {
      vram: "24 GB",
      gpu: "e.g. RTX 3090/4090",
      textOnly: "GGUF up to about 19.5 GB",
      withAllTalk: "GGUF up to about 16.5 GB",
      typicalModel: "30B Q4_K_M; 32B Q4 only if its file stays within budget",
    },
    {
      vram: "32 GB",
      gpu: "e.g. RTX 5090",
      textOnly: "GGUF up to about 27 GB",
      withAllTalk: "GGUF up to about 24 GB",
      typicalModel: "32B Q5_K_M/Q6_K; 70B Q3 only with substantial CPU offload",
    },
    {
      vram: "48 GB",
      gpu: "e.g. RTX A6000",
      textOnly: "GGUF up to about 42 GB",
      withAllTalk: "GGUF up to about 39 GB",
      typicalModel: "70B Q4 without GPU AllTalk up to 42 GB; with AllTalk use Q3_K_M",
    },
  ],
};
