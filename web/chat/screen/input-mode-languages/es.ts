import type { InputModeTexts } from "../input-mode-text-keys";

// The player input mode's first-screen texts in Spanish.

const EXAMPLE_ES = "*Sonrío.* «Me alegra verte.» Espero que no note mis nervios.";

export const INPUT_MODE_TEXTS_ES: InputModeTexts = {
  setupTitle: "¿Cómo quieres escribir los turnos del jugador?",
  setupIntro:
    "Esta elección importante es necesaria antes del primer chat. Puedes cambiarla en cualquier momento en Ajustes.",
  classicName: "Clásico – narración libre",
  classicDescription:
    "El texto completo del jugador se envía sin cambios como contexto de la escena. El diálogo puede ir entre comillas o describirse en la narración; los asteriscos son opcionales.",
  classicExample: EXAMPLE_ES,
  classicTradeoff:
    "Sencillo y libre, pero técnicamente menos estricto: el modelo ve también los pensamientos narrados y solo debe no tratarlos como oídos.",
  strictName: "Estricto – privacidad técnica de los pensamientos",
  strictDescription:
    "Las comillas dobles marcan el habla; los asteriscos simples, las acciones visibles. El texto sin marcar queda privado y no se envía a la IA de texto.",
  strictExample: EXAMPLE_ES,
  strictTradeoff:
    "Protección más fuerte, pero las acciones visibles deben ponerse siempre entre asteriscos simples.",
  appliesToAllChats:
    "El método elegido se aplica a toda la aplicación, a los chats normales existentes y nuevos.",
  composerClassic: "Clásico · narración libre · el diálogo descrito también cuenta",
  composerStrict: "Estricto · «Habla» se oye · *Acción* se ve · el texto sin marcar queda privado",
};
