// The shape of the player input mode's first-screen texts.

export interface InputModeTexts {
  readonly setupTitle: string;
  readonly setupIntro: string;
  readonly classicName: string;
  readonly classicDescription: string;
  readonly classicExample: string;
  readonly classicTradeoff: string;
  readonly strictName: string;
  readonly strictDescription: string;
  readonly strictExample: string;
  readonly strictTradeoff: string;
  readonly appliesToAllChats: string;
  readonly composerClassic: string;
  readonly composerStrict: string;
}
