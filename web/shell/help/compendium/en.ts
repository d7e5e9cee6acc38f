import type { CompendiumStrings } from "./compendium-keys";

// The help compendium's introduction, headings and step texts of sections 1 to 7 (English).
export const COMPENDIUM_EN: CompendiumStrings = {
  hIntro:
    "This manual explains ZANTO step by step, no technical knowledge needed. Start with the Text AI; speech, images and the public online Lore catalog are optional and can follow later.",
  hToc: "Quick Navigation",
  hToc1: "1. Set up and start the Text AI",
  hToc2: "2. Voices and text-to-speech",
  hToc3: "3. Generate images with ComfyUI",
  hToc4: "4. Profiles, chats, and scenes",
  hToc5: "5. Every AI parameter explained",
  hToc6: "6. Lorebook, locations, and online Lore",
  hToc7: "7. Saving, backups, and troubleshooting",
  h1: "1. Set up and start the Text AI (Koboldcpp)",
  h1d: "ZANTO is the interface and the director. A separate program, KoboldCpp, loads the language model and serves it on your computer at port 5001.",
  h1l1: "You need ZANTO, the KoboldCpp executable and exactly one GGUF model file. Everything runs locally; after setup no cloud AI is involved.",
  h1l2: "Download KoboldCpp only from the linked release page. On Windows, “koboldcpp.exe” suits a modern NVIDIA card, “oldpc” older processors or NVIDIA cards, and “nocuda” systems without CUDA (with Vulkan for AMD). Keep it in a permanent folder and select it once in the settings.",
  h1l3: "Open the GGUF-filtered model list, choose a model, open “Files and versions” and download exactly one suitable .gguf file, usually Q4_K_M to start. Never download the whole repository, .safetensors weights or one part of a split GGUF, and never run EXE, BAT or script files from a model page.",
  h1l4: "7B, 12B or 32B give the parameter count, Q3 to Q8 the quantization. The GGUF file must stay below the VRAM recommendation.",
  h1l5: "“Start AI” opens the file dialog in the saved model directory. If a location is missing or has moved, ZANTO asks for it again first.",
  h1l6: "The green status bar shows the loaded model, the detected model and base family, and RAM/VRAM use. Click it to open the system monitor.",
  h1l7: "Stop the AI and wait a few seconds before switching models, or the next large model may fail for lack of memory.",
  h1l8: "The hardware profile recommends CUDA for NVIDIA, Vulkan for AMD/Intel or as a GPU fallback, and CPU mode without a usable graphics card. GPU layers and threads are automatic by default. If KoboldCpp does not start, check the executable and let ZANTO inspect its start options.",
  h1l9: "By default only local services are used. A non-local AllTalk or ComfyUI address must use HTTPS and is confirmed before its first transfer in each session, showing what that service receives. Remote targets from imported backups are never trusted silently.",
  h2: "2. Voices and text-to-speech (AllTalk TTS)",
  h2d: "Speech is optional; text chat works without AllTalk.",
  h2l1: "Install AllTalk V2 following the linked guide and start its server. The default address uses port 7851 on this computer. AllTalk may take 2 to 4 GB of VRAM, which is why the table has a separate column for it.",
  h2l2: "Put clean WAV voice samples of about ten seconds, without music, echo or noise, into AllTalk's voices folder.",
  h2l3: "Enter the exact WAV file name in the Character Definition. The folder button picks a file and stores its name.",
  h2l4: "The preview sends one fixed short test sentence; it cannot read the first message or earlier replies. A new preview stops the current playback.",
  h2l5: "Dialogue is recognized in straight, typographic and language-specific double quotes. Without a narrator only the dialogue is sent; with a narrator, the narrator voice reads the rest. Asterisks are not required.",
  h2l6: "Auto-play “After the complete AI response” sends one request after the whole reply: the longest delay, the broadest compatibility.",
  h2l7: "Sentence streaming sends complete sentences while the AI is still writing, through ZANTO's own queue so speech never overlaps; dialogue and narration are separated locally. A very long first sentence still delays speech.",
  h2l8: "The speaker button replays a message; stopping playback clears the queue. “Failed to fetch” means AllTalk is not running, the address is wrong or a firewall blocks it. ZANTO sends the app language along.",
  h3: "3. Generate images with ComfyUI",
  h3d: "Images are optional and use ComfyUI as a separate local server. ZANTO sends a simple workflow and stores the finished image in the active chat.",
  h3l1: "Install ComfyUI with an installer tool or the linked official Windows guide, and start it before generating.",
  h3l2: "ComfyUI must be started with “--enable-cors-header”, otherwise ZANTO cannot call it.",
  h3l3: "The default address uses port 8188 on this computer. Change it only for a different port.",
  h3l4: "Enter the exact checkpoint file name including “.safetensors”. The file must be in ComfyUI's checkpoints folder.",
  h3l5: "The prompt describes visible content; clear English tags work well.",
  h3l6: "The negative prompt lists unwanted properties. It only lowers the risk.",
  h3l7: "Auto-Prompt lets the running Text AI turn recent chat messages into an English image prompt for you to review.",
  h3l8: "Larger sizes need more VRAM and time. Start with 768 × 768 or 1024 × 1024; sizes should be divisible by 64.",
  h3l9: "Twenty to thirty steps are a good start.",
  h3l10: "A checkpoint name containing “pony” adds the usual Pony quality tags.",
  h3l11:
    "After storing the image, ZANTO asks ComfyUI to unload its models and free memory, so the VRAM table reserves nothing for ComfyUI. While an image is generated both models share VRAM; the next image starts more slowly.",
  h3l12:
    "The separate prompt window takes a description in the app language, which the Text AI turns into concise English tags without checkpoint, model file or version names. The Pony prefix is added when generating.",
  h4: "4. Profiles, chats, and scenes",
  h4d: "Characters, players, groups and chats are kept apart so that profiles can be reused.",
  h4l1: "The character profile holds the name, avatar, role description, first message and voices.",
  h4l2: "The player profile describes your role. The AI is told never to invent the player's actions, feelings or words.",
  h4l3: "The first message opens a one-to-one chat and sets style, perspective, length and format.",
  h4l4: "Clicking the avatar area imports an image, which is cropped and stored.",
  h4l5: "Each character or group can have several chats. Clearing the history removes the messages; deleting removes the chat.",
  h4l6: "In a one-to-one chat a player message requests the answer at once; “Force AI Reply” continues without one.",
  h4l7: "In a group chat you choose the answering character under “Reply from”.",
  h4l8: "The pencil edits a message. “Continue writing” extends the latest reply, “Delete from here” removes a message and everything after it, and regenerating an older reply removes all later messages.",
  h4l9: "A scenery image belongs to the active chat and can be loaded, generated, replaced or removed.",
  h4l10:
    "The Scene Book keeps named texts apart from chats: written by hand, generated from notes or rewritten, always in the app language.",
  h4l11: "A generated variation replaces the text only after “Apply Text”.",
  h4l12:
    "The status bar shows colors and phases, the processing time before the first token, the live or complete display of replies, and token, speed, RAM and VRAM figures (“—” until text has arrived). Below a reply stands “generated tokens / Max Tokens”. The games open from the tools menu at any time, and the progress display offers them while an AI task runs.",
  h4l13:
    "The sparkle button rewords a player message next to the original. After a deletion, “Undo” stays available for 15 seconds.",
  h4l14:
    "A player message can be inserted afterwards at the end of the chat or after a message: “Insert only” or “Insert & request AI reply” (the latter only at the end of a one-to-one chat).",
  h4l15:
    "The chat input grows with its text, returns to its compact height after sending and gets its own scroll bar at a limited height.",
  h4l16:
    "The arrows in the header hide the profile and scenery panels. The slim handle above the chat input slides the Lore bar, AI status and tools away together. All three choices are remembered.",
  h4l17:
    "The author's note is a short direction sent again with every reply of that character. Open it with the pin button; it is separate from the story so far.",
  h4l18:
    "A single profile can be saved and loaded as a password-encrypted profile file: name, description, avatar and, for characters, first message, author's note and voice names. Older unencrypted files only after a warning.",
  h4l19:
    "The chat overviews list only chats with a player message, with search, type filter and sorting, and open the chosen chat together with its profiles.",
  h5: "5. Every AI parameter explained",
  h5d: "Parameters change how the next token is chosen, not what the model knows. Start from a preset and change one value at a time.",
  h5TempHelp:
    "Randomness: about 0.4–0.7 feels focused, 0.8–1.0 creative for roleplay; very high values cause logic errors.",
  h5RepHelp:
    "Penalizes what was already used: 1.00 is nearly off, 1.05–1.15 is common; too high suppresses names that are needed.",
  h5TopPHelp:
    "Keeps the likeliest candidates up to the chosen total probability. 0.9 is a good start.",
  h5TopKHelp: "Keeps at most K candidates: 40 keeps forty, 0 often disables the limit.",
  h5MaxHelp:
    "The longest possible answer, not a promised length. ZANTO keeps the limit that was active during generation, so later changes do not alter the ratio shown.",
  h5ContextHelp:
    "The total token budget for system prompt, roles, chat, Lore and the answer. 8192 is a cautious start; more needs RAM or VRAM and must be supported by the model.",
  h5l1: "Presets set a model family's basic and advanced sampling values. Unpublished Min-P and DRY values stay off, and the context is not changed. In automatic mode a chat adopts the detected profile when the model changes.",
  h5l2: "The neutral roleplay baseline: temperature 0.8, repetition penalty 1.10, Top-P 0.9, Top-K 40, Min-P off, DRY off, Max Tokens 500. Off means 0.",
  h5l3: "Dull answers: raise the temperature in steps of 0.05 or Top-P slightly. Chaotic answers: lower the temperature.",
  h5l4: "Repetition: raise the penalty carefully or use the DRY values from the model card.",
  h5l5: "Cut-off answers: raise Max Tokens. A cut always at the same point suggests a stop sequence or a full context.",
  h5l6: "Chat, profiles, locations, Lore and the answer share the context. ZANTO keeps the first message and as many recent messages as fit.",
  h5l7: "Basic controls stay visible, Min-P and DRY sit under advanced sampling. Preset cards show every value and its source, manual changes protect a chat's values, and only a context change needs a model restart.",
  h6: "6. Lorebook, locations, and online Lore",
  h6d: "The Lorebook is your local world reference, optionally linked to the public exchange on the product's website. It sends only the knowledge the scene needs. An entry has a name, type, switch, keywords, content and original language.",
  h6l1: "General Lore (things, people, groups, rules, magic, technology) is added when one of its keywords appears.",
  h6l2: "Keywords are separated by commas and matched regardless of case; keywords shorter than three characters are ignored.",
  h6l3: "Write clear facts; contradictions confuse the model.",
  h6l4: "A new player message that names an enabled location makes it active at once, until a later player message clearly names another one or you switch or reset it.",
  h6l5: "Only player messages switch the location; places the AI mentions do not. With several names, the latest and most specific one wins.",
  h6l6: "Parent locations let a room inherit its house; activating the room sends both.",
  h6l7: "Owners and permanent residents become hard canon; others present are guests. Names like “Sophie’s House” are used to infer owners.",
  h6l8: "The quick bar is a tool for manual corrections; the green status bar shows the full active path with model, RAM and VRAM.",
  h6l9: "A marker under a message shows detected Lore; a newly detected player location appears in the status bar at once.",
  h6l10:
    "Each request carries at most four further Lore entries and about 6,000 characters; active parent and child locations are sent separately as hard scene state.",
  h6l11:
    "The Lorebook shows the list on the left and the editor on the right; “New” asks for the name first.",
  h6l12:
    "The Lore generator expands a short description into a draft that is applied only on request.",
  h6l13:
    "A single entry can be saved as a password-encrypted Lore file and loaded as a new entry. Older unencrypted files only after a warning.",
  h6l14:
    "The online area opens in the public catalog view: search without an account, filter by original language, add entries as new local ones. A separate view publishes the selected entry. An internet connection is needed.",
  h6l15:
    "Only publishing needs a free account with a verified e-mail address. The app opens the account page in your browser and shows a code that is valid for ten minutes. The credential lives in the system's credential store and can be revoked.",
  h6l16:
    "Only the entry you explicitly choose is uploaded, after a confirmation. New versions wait for moderation; identical repeats are recognized as duplicates.",
  h6l17:
    "An upload contains the name, type, keywords, content, language and portable relations, and for locations the owner, resident and parent names and ids. Chats, images, profile descriptions and the database never leave your computer.",
  h6l18:
    "Choose the real original language; “Multilingual” and “Unknown” exist too. Downloads are not translated.",
  h6l19:
    "Imports keep parent, owner and resident links when ids or names match unambiguously, report the rest, and start imported locations disabled in every chat.",
  h6l20:
    "Names, keywords and content hold at most 160, 1,000 and 500,000 characters, an encrypted Lore file at most 4 MB. Nothing is cut silently.",
  h7: "7. Saving, backups, and troubleshooting",
  h7d: "ZANTO saves automatically. An exported backup is still advised before updates, imports or large changes.",
  h7l1: "Profiles, chats, groups, scenes, Lore and private settings are saved together. With password protection the app encrypts them before they are written to the database, while language and display values stay readable for the lock screen.",
  h7l2: "“Export Database” always writes an encrypted backup with a separate backup password of at least ten characters.",
  h7l3: "Importing replaces the data. Encrypted backups need their password; older unencrypted backups are accepted after a clear warning.",
  h7l4: "App settings: language, theme, accent color, chat font, interface size and full screen. The section row jumps to privacy, backup, Text AI, input, story, toolbar and appearance. Automatic size follows the usable window area and the system scaling; Alt+Enter switches the window mode.",
  h7l5: "The system monitor shows the phase, elapsed time, estimated input tokens, received output tokens, the time to the first token (from sending to the first received chunk) and the speed (from the streamed chunks); “—” until measured. A warning appears at about 95 percent VRAM.",
  h7l6: "“Failed to fetch” means a local service is unreachable: KoboldCpp port 5001, AllTalk 7851, ComfyUI 8188.",
  h7l7: "ZANTO waits up to five minutes for the Text AI. Repeated timeouts call for a smaller model, or less context, Lore or Max Tokens.",
  h7l8: "“Signal is aborted” after an error means ZANTO cancelled a stuck request.",
  h7l9: "If a built program shows only a local development address, its build configuration points to the development server instead of the built web files.",
  h7l10:
    "A clean restart: stop the AI, wait, close the optional servers and start each service again one at a time.",
  h7l11:
    "Spell checking of ordinary text fields can be switched in the settings. The app language is passed to the web view and suggestions come from the dictionaries installed in Windows; addresses, file names and English image tags are left out.",
  h7l12:
    "“Check text” proofreads with the loaded local Text AI only, shows the original and the correction side by side, changes nothing until applied, and discards incomplete, commented, translated or heavily shortened answers after one strict retry.",
  h7l13: "Replies can grow word by word or appear when complete; streaming continues either way.",
  h7l14:
    "Exiting: in full screen use “Exit” or Escape when no dialog is open, otherwise the window's close button. After confirmation everything is saved first, then generation, speech, the theater and a KoboldCpp started by ZANTO stop. If saving fails, the app stays open.",
  h7l15:
    "Password protection: a random data key unlocked by the app password, a one-time recovery key or Windows Hello; automatic lock after 5, 15, 30 or 60 minutes. After unlocking, the last workspace, selection, safe drafts and scroll position return, while running AI, speech or image jobs do not restart. The Windows account mode is weaker than a Hello prompt. Profiles, Lore files and backups use their own passwords. The protection complements disk encryption; it does not replace it.",
};
