// Texts of the outside-service policy: the refusal of unsafe addresses and the trust questions.
import type { LanguageTable } from "../../shell/languages";

export interface ExternalServiceStrings {
  title: string;
  insecure: string;
  audioOrigin: string;
  ttsConfirm: string;
  comfyConfirm: string;
  hint: string;
}

export const EXTERNAL_SERVICE_STRINGS: LanguageTable<ExternalServiceStrings> = {
  de: {
    title: "Externer Dienst",
    insecure:
      "Externe Dienste sind nur über HTTPS erlaubt. Unverschlüsseltes HTTP ist ausschließlich für lokale Adressen wie 127.0.0.1 zulässig.",
    audioOrigin:
      "AllTalk hat eine Audiodatei von einem anderen, nicht bestätigten Server geliefert.",
    ttsConfirm:
      "AllTalk läuft unter {host} und damit nicht lokal auf diesem Computer. ZANTO würde den zu sprechenden Text dorthin übertragen; er kann private Chat-Inhalte enthalten. Diesem Ziel für diese App-Sitzung vertrauen?",
    comfyConfirm:
      "ComfyUI läuft unter {host} und damit nicht lokal auf diesem Computer. ZANTO würde Bildprompt, negativen Prompt, Checkpointnamen und Workflow dorthin übertragen. Diesem Ziel für diese App-Sitzung vertrauen?",
    hint: "Externe Adressen benötigen HTTPS und werden vor der ersten Übertragung jeder App-Sitzung bestätigt.",
  },
  en: {
    title: "Remote service",
    insecure:
      "Remote services are allowed over HTTPS only. Unencrypted HTTP is restricted to local addresses such as 127.0.0.1.",
    audioOrigin: "AllTalk returned an audio file from a different, unapproved server.",
    ttsConfirm:
      "AllTalk is hosted at {host}, not locally on this computer. ZANTO would send the text to be spoken there; it may contain private chat content. Trust this target for this app session?",
    comfyConfirm:
      "ComfyUI is hosted at {host}, not locally on this computer. ZANTO would send the image prompt, negative prompt, checkpoint name, and workflow there. Trust this target for this app session?",
    hint: "Remote addresses require HTTPS and are confirmed before the first transfer of each app session.",
  },
  fr: {
    title: "Service distant",
    insecure:
      "Les services distants ne sont autorisés qu'en HTTPS. Le HTTP non chiffré est réservé aux adresses locales comme 127.0.0.1.",
    audioOrigin: "AllTalk a fourni un fichier audio provenant d'un autre serveur non approuvé.",
    ttsConfirm:
      "AllTalk est hébergé à {host}, et non localement sur cet ordinateur. ZANTO y enverrait le texte à prononcer ; il peut contenir des contenus de chat privés. Faire confiance à cette cible pour cette session de l'application ?",
    comfyConfirm:
      "ComfyUI est hébergé à {host}, et non localement sur cet ordinateur. ZANTO y enverrait le prompt d'image, le prompt négatif, le nom du checkpoint et le workflow. Faire confiance à cette cible pour cette session de l'application ?",
    hint: "Les adresses distantes exigent HTTPS et sont confirmées avant le premier transfert de chaque session de l'application.",
  },
  es: {
    title: "Servicio remoto",
    insecure:
      "Los servicios remotos solo se permiten mediante HTTPS. El HTTP sin cifrar se limita a direcciones locales como 127.0.0.1.",
    audioOrigin: "AllTalk devolvió un archivo de audio de otro servidor no aprobado.",
    ttsConfirm:
      "AllTalk se aloja en {host}, no localmente en este ordenador. ZANTO enviaría allí el texto que se va a leer; puede contener contenido privado del chat. ¿Confiar en este destino durante esta sesión de la aplicación?",
    comfyConfirm:
      "ComfyUI se aloja en {host}, no localmente en este ordenador. ZANTO enviaría allí el prompt de imagen, el prompt negativo, el nombre del checkpoint y el workflow. ¿Confiar en este destino durante esta sesión de la aplicación?",
    hint: "Las direcciones remotas requieren HTTPS y se confirman antes de la primera transferencia de cada sesión de la aplicación.",
  },
  it: {
    title: "Servizio remoto",
    insecure:
      "I servizi remoti sono consentiti solo tramite HTTPS. L'HTTP non cifrato è limitato agli indirizzi locali come 127.0.0.1.",
    audioOrigin: "AllTalk ha restituito un file audio da un altro server non approvato.",
    ttsConfirm:
      "AllTalk è ospitato su {host}, non localmente su questo computer. ZANTO vi invierebbe il testo da pronunciare; può contenere contenuti privati della chat. Considerare attendibile questa destinazione per questa sessione dell'app?",
    comfyConfirm:
      "ComfyUI è ospitato su {host}, non localmente su questo computer. ZANTO vi invierebbe il prompt dell'immagine, il prompt negativo, il nome del checkpoint e il workflow. Considerare attendibile questa destinazione per questa sessione dell'app?",
    hint: "Gli indirizzi remoti richiedono HTTPS e vengono confermati prima del primo trasferimento di ogni sessione dell'app.",
  },
  pl: {
    title: "Usługa zdalna",
    insecure:
      "Usługi zdalne są dozwolone tylko przez HTTPS. Nieszyfrowany HTTP jest ograniczony do adresów lokalnych, takich jak 127.0.0.1.",
    audioOrigin: "AllTalk zwrócił plik audio z innego, niezatwierdzonego serwera.",
    ttsConfirm:
      "AllTalk działa pod adresem {host}, a nie lokalnie na tym komputerze. ZANTO wysłałby tam tekst do odczytania; może on zawierać prywatne treści czatu. Czy ufać temu celowi w tej sesji aplikacji?",
    comfyConfirm:
      "ComfyUI działa pod adresem {host}, a nie lokalnie na tym komputerze. ZANTO wysłałby tam prompt obrazu, prompt negatywny, nazwę checkpointu i workflow. Czy ufać temu celowi w tej sesji aplikacji?",
    hint: "Adresy zdalne wymagają HTTPS i są potwierdzane przed pierwszym przesłaniem w każdej sesji aplikacji.",
  },
  nl: {
    title: "Externe dienst",
    insecure:
      "Externe diensten zijn alleen via HTTPS toegestaan. Onversleutelde HTTP is beperkt tot lokale adressen zoals 127.0.0.1.",
    audioOrigin:
      "AllTalk heeft een audiobestand van een andere, niet goedgekeurde server geleverd.",
    ttsConfirm:
      "AllTalk draait op {host} en dus niet lokaal op deze computer. ZANTO zou de uit te spreken tekst daarheen sturen; die kan privé-chatinhoud bevatten. Dit doel vertrouwen voor deze app-sessie?",
    comfyConfirm:
      "ComfyUI draait op {host} en dus niet lokaal op deze computer. ZANTO zou de afbeeldingsprompt, de negatieve prompt, de checkpointnaam en de workflow daarheen sturen. Dit doel vertrouwen voor deze app-sessie?",
    hint: "Externe adressen vereisen HTTPS en worden vóór de eerste overdracht van elke app-sessie bevestigd.",
  },
};
