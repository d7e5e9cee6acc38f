import type { DataProtectionStrings } from "../data-protection-string-keys";

// The data-protection texts in Spanish.
export const DATA_PROTECTION_STRINGS_ES: DataProtectionStrings = {
  sectionTitle: "Protección con contraseña y cifrado",
  protected: "Los datos privados de la app están cifrados",
  unprotected: "Los datos privados de la app no están cifrados",
  protectedHint:
    "Los chats, perfiles, grupos, el Lore, las escenas y los ajustes privados se cifran en la base de datos local. La contraseña nunca se guarda.",
  unprotectedHint:
    "Cualquiera con acceso a este ordenador o a una copia de la base de datos puede leer los datos privados de ZANTO sin otra barrera.",
  algorithm: "Método",
  enable: "🔐 Configurar protección",
  change: "🔑 Cambiar contraseña",
  disable: "🔓 Desactivar protección",
  firstTitle: "¿Proteger los datos privados?",
  firstFreshHint:
    "ZANTO puede cifrar tus futuros chats y perfiles con una contraseña. Se recomienda especialmente en portátiles.",
  firstExistingHint:
    "ZANTO ha encontrado datos privados existentes. Puedes cifrarlos ahora en una sola operación segura.",
  protectNow: "Proteger ahora",
  later: "Decidir más tarde",
  setupTitle: "Configurar la protección con contraseña",
  setupHint: "Elige al menos 10 caracteres. Sin esta contraseña, los datos no se pueden recuperar.",
  unlockTitle: "Desbloquear ZANTO",
  unlockHint:
    "Introduce tu contraseña. Los chats, perfiles y demás datos privados solo se cargan después.",
  changeTitle: "Cambiar contraseña",
  changeHint:
    "La nueva contraseña protege la misma clave de datos aleatoria; los datos de chat cifrados no necesitan reescribirse.",
  disableTitle: "Desactivar la protección con contraseña",
  disableHint: "Después, los datos privados se volverán a guardar sin cifrar en este ordenador.",
  backupExportTitle: "Copia de seguridad cifrada",
  backupExportHint:
    "Define una contraseña para esta copia. Puede ser distinta de la contraseña de la app y no se puede recuperar.",
  backupImportTitle: "Desbloquear copia de seguridad",
  backupImportHint: "Introduce la contraseña con la que se cifró este archivo de copia.",
  legacyBackupWarning:
    "Esta copia JSON antigua no está cifrada. Puede contener chats y perfiles personales en texto plano. ¿Importarla de todos modos?",
  password: "Contraseña",
  currentPassword: "Contraseña actual",
  newPassword: "Nueva contraseña",
  confirmPassword: "Repetir contraseña",
  show: "Mostrar",
  hide: "Ocultar",
  continue: "Continuar",
  cancel: "Cancelar",
  exit: "Salir de ZANTO",
  working: "Procesando datos de forma segura …",
  minLength: "La contraseña debe tener al menos 10 caracteres.",
  mismatch: "Las dos contraseñas no coinciden.",
  enabledSuccess:
    "La protección con contraseña está activa. Los datos privados de la app ya están cifrados.",
  changedSuccess: "La contraseña se ha cambiado.",
  disabledSuccess:
    "La protección con contraseña está desactivada. Los datos locales de la app vuelven a estar sin cifrar.",
  backupExportSuccess:
    "Se ha creado la copia cifrada. Guarda su contraseña por separado y en un lugar seguro.",
};
