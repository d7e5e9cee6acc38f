// The shape of the profile files' texts.

export interface ProfileFileTexts {
  readonly save: string;
  readonly load: string;
  readonly title: string;
  readonly character: string;
  readonly player: string;
  readonly fileTooLarge: string;
  readonly invalidFile: string;
  readonly newerFile: string;
  readonly wrongType: string;
  readonly invalidName: string;
  readonly invalidData: string;
  readonly invalidAvatar: string;
  readonly invalidVoice: string;
  readonly exportTooLarge: string;
  readonly missingProfile: string;
  readonly saved: string;
  readonly loaded: string;
  readonly voiceHint: string;
}

export type ProfileFileTextKey = Exclude<
  keyof ProfileFileTexts,
  "save" | "load" | "title" | "character" | "player" | "saved" | "loaded" | "voiceHint"
>;
