// The look of one open view, judged inside the window's page: what the engine draws by itself
// is read from bare controls in a shadow root, where no rule of the page reaches, and every
// visible control of the view is compared with it. The expression answers a list of findings,
// each "problem — control".

/** What the gallery knows of a view when it judges it. */
export interface AuditTarget {
  /** The view's window (or, for the chat, the whole frame). */
  readonly root: string;
  /** Its primary actions: each must be the topmost element at its centre. */
  readonly primary: readonly string[];
  /** The chat screen: its input must be fully visible and its message list tall enough. */
  readonly chat: boolean;
  readonly theme: "dark" | "light";
}

// Plain JavaScript: it runs in the window's page as it stands here.
const AUDIT = String.raw`(target) => {
  const findings = [];
  const add = (problem, element) => findings.push(problem + " — " + describe(element));

  function describe(element) {
    if (!element) return "(none)";
    const tag = element.tagName.toLowerCase();
    const classes = [...element.classList].slice(0, 2).map((name) => "." + name).join("");
    const type = tag === "input" ? "[" + (element.getAttribute("type") || "text") + "]" : "";
    const text = (element.getAttribute("aria-label") || element.textContent || element.getAttribute("placeholder") ||
      element.getAttribute("title") || element.id || "").replace(/\s+/g, " ").trim().slice(0, 32);
    return tag + type + classes + (text ? ' "' + text + '"' : "");
  }

  // The engine's own look of each kind of control, in both colour schemes.
  const KINDS = {
    button: () => document.createElement("button"),
    text: () => Object.assign(document.createElement("input"), { type: "text" }),
    number: () => Object.assign(document.createElement("input"), { type: "number" }),
    textarea: () => document.createElement("textarea"),
    select: () => document.createElement("select"),
    check: () => Object.assign(document.createElement("input"), { type: "checkbox" }),
    radio: () => Object.assign(document.createElement("input"), { type: "radio" }),
    range: () => Object.assign(document.createElement("input"), { type: "range" }),
    link: () => Object.assign(document.createElement("a"), { href: "#x" }),
  };
  const LOOK = ["backgroundColor", "borderTopWidth", "borderTopStyle", "borderTopColor", "color",
    "fontSize", "paddingTop", "paddingLeft", "accentColor"];
  // Read once per page: nothing of the page reaches them.
  const defaults = (window.__galleryDefaults ??= engineDefaults());
  function engineDefaults() {
    const looks = {};
    for (const scheme of ["light", "dark"]) {
      const host = document.createElement("div");
      host.style.cssText = "all: initial; position: fixed; left: -9999px; top: 0; color-scheme: " + scheme;
      document.body.append(host);
      const shadow = host.attachShadow({ mode: "open" });
      for (const [kind, make] of Object.entries(KINDS)) {
        const control = make();
        if (kind === "link") control.textContent = "link";
        shadow.append(control);
        const style = getComputedStyle(control);
        (looks[kind] ??= []).push(Object.fromEntries(LOOK.map((name) => [name, style[name]])));
      }
      host.remove();
    }
    return looks;
  }

  function kindOf(element) {
    const tag = element.tagName;
    if (tag === "BUTTON") return "button";
    if (tag === "TEXTAREA") return "textarea";
    if (tag === "SELECT") return "select";
    if (tag === "A") return "link";
    const type = (element.getAttribute("type") || "text").toLowerCase();
    if (type === "checkbox") return "check";
    if (type === "radio") return "radio";
    if (type === "range") return "range";
    if (type === "number") return "number";
    if (["button", "submit", "reset"].includes(type)) return "button";
    if (["text", "search", "password", "email", "url", "tel"].includes(type)) return "text";
    return null;
  }

  const sameAs = (style, look, names) => names.every((name) => style[name] === look[name]);
  function looksDefault(element, kind) {
    const style = getComputedStyle(element);
    if (style.appearance === "none" && kind !== "link") return false;
    return defaults[kind].some((look) => {
      if (kind === "link") return style.color === look.color;
      if (kind === "check" || kind === "radio" || kind === "range") {
        return style.accentColor === look.accentColor;
      }
      return sameAs(style, look, ["backgroundColor", "borderTopWidth", "borderTopStyle", "borderTopColor"]);
    });
  }

  const parse = (colour) => (colour.match(/[\d.]+/g) || []).map(Number);
  const channel = (value) => {
    const c = value / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  /** The colour behind an element's text: its own background, or the nearest one under it. */
  function backgroundOf(element) {
    for (let node = element; node && node.nodeType === 1; node = node.parentElement) {
      const rgba = parse(getComputedStyle(node).backgroundColor);
      if (rgba.length >= 3 && (rgba.length < 4 || rgba[3] >= 0.5)) return rgba;
    }
    return [0, 0, 0];
  }

  const visible = (element) => {
    const style = getComputedStyle(element);
    const box = element.getBoundingClientRect();
    return style.visibility !== "hidden" && style.display !== "none" && box.width > 0 && box.height > 0;
  };

  const root = document.querySelector(target.root);
  if (!root) {
    findings.push("view not open — " + target.root);
    return findings;
  }
  const box = root.getBoundingClientRect();
  if (box.left < -1 || box.top < -1 || box.right > innerWidth + 1 || box.bottom > innerHeight + 1) {
    add("window outside the viewport (" + [box.left, box.top, box.right, box.bottom].map(Math.round).join(",") +
      " of " + innerWidth + "×" + innerHeight + ")", root);
  }

  // Rows the engine lays out only near the view (content-visibility) are not on the screen, and
  // measuring inside them would lay each one out: their controls are left out.
  const all = [root, ...root.querySelectorAll("*")];
  const offScreenRows = all.filter((element) => {
    if (getComputedStyle(element).contentVisibility !== "auto") return false;
    const at = element.getBoundingClientRect();
    return at.bottom < 0 || at.top > innerHeight || at.right < 0 || at.left > innerWidth;
  });
  const onScreen = (element) => !offScreenRows.some((row) => row.contains(element));
  const controls = [...root.querySelectorAll("button, input, select, textarea, a[href]")]
    .filter((control) => onScreen(control) && visible(control));
  for (const control of controls) {
    const kind = kindOf(control);
    if (kind === null) continue;
    if (looksDefault(control, kind)) add("engine's default look", control);
    if (kind === "text" || kind === "number" || kind === "textarea" || kind === "select") {
      const light = luminance(backgroundOf(control));
      if (target.theme === "dark" && light > 0.75) add("near-white field in the dark theme", control);
      if (target.theme === "light" && light < 0.02) add("near-black field in the light theme", control);
    }
    if (kind === "button" && control.scrollWidth > control.clientWidth + 1) {
      add("label cut (" + control.scrollWidth + " > " + control.clientWidth + " px)", control);
    }
  }

  for (const element of all) {
    const overflow = getComputedStyle(element).overflowX;
    if ((overflow === "auto" || overflow === "scroll") && onScreen(element) &&
        element.scrollWidth > element.clientWidth + 1 && visible(element)) {
      add("scrolls sideways (" + element.scrollWidth + " > " + element.clientWidth + " px)", element);
    }
  }

  const topmostAt = (element, x, y) => {
    const hit = document.elementFromPoint(x, y);
    return hit !== null && (hit === element || element.contains(hit));
  };
  for (const selector of target.primary) {
    const action = [...root.querySelectorAll(selector)].find(visible) || null;
    if (action === null) {
      findings.push("primary action missing — " + selector);
      continue;
    }
    const at = action.getBoundingClientRect();
    const x = at.left + at.width / 2;
    const y = at.top + at.height / 2;
    if (x < 0 || y < 0 || x > innerWidth || y > innerHeight) add("primary action outside the window", action);
    else if (!topmostAt(action, x, y)) add("primary action covered by " + describe(document.elementFromPoint(x, y)), action);
  }

  if (target.chat) {
    const input = document.querySelector(".chat-input");
    if (input === null || !visible(input)) findings.push("chat input missing — .chat-input");
    else {
      const at = input.getBoundingClientRect();
      const inside = at.top >= -1 && at.left >= -1 && at.bottom <= innerHeight + 1 && at.right <= innerWidth + 1;
      const corners = [[at.left + 4, at.top + 4], [at.right - 4, at.bottom - 4], [at.left + at.width / 2, at.top + at.height / 2]];
      if (!inside || !corners.every(([x, y]) => topmostAt(input, x, y))) {
        add("chat input not fully visible (" + [at.top, at.bottom].map(Math.round).join("–") + " of " + innerHeight + " px)", input);
      }
    }
    const list = document.querySelector(".chat-history");
    const height = list === null ? 0 : list.getBoundingClientRect().height;
    if (height < 150) findings.push("message list " + Math.round(height) + " px high, under 150 — .chat-history");
  }
  return findings;
}`;

/** The page expression that judges `target` and answers its findings. */
export const auditExpression = (target: AuditTarget) => `(${AUDIT})(${JSON.stringify(target)})`;
