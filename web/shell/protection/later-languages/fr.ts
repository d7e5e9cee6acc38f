import type { DataProtectionStrings } from "../data-protection-string-keys";

// The data-protection texts in French.
export const DATA_PROTECTION_STRINGS_FR: DataProtectionStrings = {
  sectionTitle: "Protection par mot de passe et chiffrement",
  protected: "Les données privées de l’application sont chiffrées",
  unprotected: "Les données privées de l’application ne sont pas chiffrées",
  protectedHint:
    "Les chats, profils, groupes, le Lore, les scènes et les paramètres privés sont chiffrés dans la base de données locale. Le mot de passe lui-même n’est jamais enregistré.",
  unprotectedHint:
    "Toute personne ayant accès à cet ordinateur ou à une copie de la base de données peut lire les données privées de ZANTO sans autre obstacle.",
  algorithm: "Procédé",
  enable: "🔐 Configurer la protection",
  change: "🔑 Changer le mot de passe",
  disable: "🔓 Désactiver la protection",
  firstTitle: "Protéger les données privées ?",
  firstFreshHint:
    "ZANTO peut chiffrer vos futurs chats et profils avec un mot de passe. C’est particulièrement recommandé pour les ordinateurs portables.",
  firstExistingHint:
    "ZANTO a trouvé des données privées existantes. Vous pouvez les chiffrer maintenant en une seule opération sûre.",
  protectNow: "Protéger maintenant",
  later: "Décider plus tard",
  setupTitle: "Configurer la protection par mot de passe",
  setupHint:
    "Choisissez au moins 10 caractères. Sans ce mot de passe, les données ne peuvent pas être récupérées.",
  unlockTitle: "Déverrouiller ZANTO",
  unlockHint:
    "Saisissez votre mot de passe. Les chats, profils et autres données privées ne sont chargés qu’ensuite.",
  changeTitle: "Changer le mot de passe",
  changeHint:
    "Le nouveau mot de passe protège la même clé de données aléatoire ; les données de chat chiffrées n’ont pas besoin d’être réécrites.",
  disableTitle: "Désactiver la protection par mot de passe",
  disableHint:
    "Les données privées seront ensuite de nouveau enregistrées sans chiffrement sur cet ordinateur.",
  backupExportTitle: "Sauvegarde chiffrée",
  backupExportHint:
    "Définissez un mot de passe pour cette sauvegarde. Il peut différer du mot de passe de l’application et ne peut pas être récupéré.",
  backupImportTitle: "Déverrouiller la sauvegarde",
  backupImportHint: "Saisissez le mot de passe utilisé pour chiffrer ce fichier de sauvegarde.",
  legacyBackupWarning:
    "Cette ancienne sauvegarde JSON n’est pas chiffrée. Elle peut contenir des chats et profils personnels en clair. L’importer quand même ?",
  password: "Mot de passe",
  currentPassword: "Mot de passe actuel",
  newPassword: "Nouveau mot de passe",
  confirmPassword: "Répéter le mot de passe",
  show: "Afficher",
  hide: "Masquer",
  continue: "Continuer",
  cancel: "Annuler",
  exit: "Quitter ZANTO",
  working: "Traitement sécurisé des données …",
  minLength: "Le mot de passe doit comporter au moins 10 caractères.",
  mismatch: "Les deux mots de passe ne correspondent pas.",
  enabledSuccess:
    "La protection par mot de passe est active. Les données privées de l’application sont maintenant chiffrées.",
  changedSuccess: "Le mot de passe a été modifié.",
  disabledSuccess:
    "La protection par mot de passe est désactivée. Les données locales de l’application sont de nouveau non chiffrées.",
  backupExportSuccess:
    "La sauvegarde chiffrée a été créée. Conservez son mot de passe séparément et en lieu sûr.",
};
