import type { ToolbarLayoutStrings } from "../toolbar-layout-string-keys";

// The tool bar's texts in Spanish.
export const TOOLBAR_LAYOUT_STRINGS_ES: ToolbarLayoutStrings = {
  settingsTitle: "Diseño de la barra de herramientas",
  settingsHint:
    "Esta opción solo ordena las herramientas adicionales. Responder, Insertar e Iniciar/Detener IA permanecen fijos en la barra «Mensaje de». «Clásico» es el ajuste predeterminado.",
  toolbarLabel: "Barra de herramientas",
  groupActions: "Acciones principales",
  groupStory: "Escena e historia",
  groupOutput: "Salida",
  groupApp: "App y sistema",
  more: "☰ Más",
  less: "✕ Menos",
  shortForce: "Responder",
  shortInsert: "Insertar",
  shortScene: "Escenario",
  shortImage: "Imagen",
  shortStoryline: "Historia",
  shortBook: "Libro",
  shortTheater: "Teatro",
  shortGames: "Juegos",
  shortHelp: "Ayuda",
  shortStop: "Detener",
  shortStart: "Iniciar",
  shortParameters: "Parámetros",
  shortSettings: "Ajustes",
  layouts: {
    classic: {
      name: "Clásico",
      description:
        "La barra de herramientas de siempre de ZANTO; todas las herramientas se suceden en varias líneas.",
    },
    grouped: {
      name: "Agrupado",
      description:
        "Todas las herramientas visibles, ordenadas en acciones principales, historia, salida y app.",
    },
    categories: {
      name: "Categorías",
      description:
        "Las acciones principales siguen visibles; las demás herramientas aparecen en la categoría elegida.",
    },
    focus: {
      name: "Enfoque",
      description:
        "Las acciones frecuentes están a mano; las herramientas menos usadas, tras «Más».",
    },
    icons: {
      name: "Cuadrícula de iconos",
      description: "Una cuadrícula compacta y uniforme con iconos y etiquetas cortas.",
    },
    composer: {
      name: "Enfoque en la escritura",
      description:
        "La escritura va primero; las herramientas adicionales solo se abren cuando hacen falta.",
    },
  },
};
