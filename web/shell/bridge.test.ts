import { beforeEach, describe, expect, it, vi } from "vitest";
import { invoke, useTransport } from "./bridge";
import { PART_CHARS } from "./call-parts";
import { createChannelTransport, type HostBridgeObject } from "./channel-transport";
import { createFakeTransport } from "./fake-transport";
import { wholeText } from "./transport";

describe("invoke over the fake transport", () => {
  beforeEach(() => {
    useTransport(
      createFakeTransport({
        get_state: (args) => (args.key === "a" ? "1" : null),
        save_state: () => {
          throw new Error("ZANTO ist gesperrt. Entsperre die App vor dem Speichern.");
        },
      }),
    );
  });

  it("resolves with the command's value", async () => {
    await expect(invoke<string | null>("get_state", { key: "a" })).resolves.toBe("1");
    await expect(invoke<string | null>("get_state", { key: "b" })).resolves.toBeNull();
  });

  it("rejects with the native text unchanged", async () => {
    await expect(invoke("save_state", { key: "a", value: "" })).rejects.toThrow(
      /^ZANTO ist gesperrt\. Entsperre die App vor dem Speichern\.$/,
    );
    await expect(invoke("save_state_batch", { entries: [] })).rejects.toThrow(
      "Command save_state_batch not found",
    );
  });
});

function scriptedHost() {
  let listener: (callId: number, answerJson: string) => void = () => undefined;
  let textListener: (callId: number, text: string) => void = () => undefined;
  let addressListener: (callId: number, address: string) => void = () => undefined;
  let eventListener: (event: string) => void = () => undefined;
  const sent: {
    callId: number;
    name: string;
    argsJson: string;
    texts?: readonly string[];
    fileAddress?: string;
  }[] = [];
  const heldParts: { callId: number; text: number; part: string }[] = [];
  const host: HostBridgeObject = {
    invoke: () => {
      throw new Error("the page's calls take text answers");
    },
    invokeAnsweringText: (callId, name, argsJson) => sent.push({ callId, name, argsJson }),
    holdPart: (callId, text, part) => heldParts.push({ callId, text, part }),
    invokeWithTexts: (callId, name, argsJson, texts) =>
      sent.push({ callId, name, argsJson, texts }),
    invokeWithFile: (callId, name, argsJson, fileAddress) =>
      sent.push({ callId, name, argsJson, fileAddress }),
    answered: {
      connect: (l) => {
        listener = l;
      },
    },
    answeredText: {
      connect: (l) => {
        textListener = l;
      },
    },
    answeredTextAt: {
      connect: (l) => {
        addressListener = l;
      },
    },
    windowEvent: {
      connect: (l) => {
        eventListener = l;
      },
    },
  };
  return {
    host,
    sent,
    heldParts,
    answerTextAt: (callId: number, address: string) => {
      addressListener(callId, address);
    },
    answer: (callId: number, json: string) => {
      listener(callId, json);
    },
    answerText: (callId: number, text: string) => {
      textListener(callId, text);
    },
    report: (event: string) => {
      eventListener(event);
    },
  };
}

describe("channel transport", () => {
  it("matches answers to calls by id, whatever their order", async () => {
    const { host, sent, answer } = scriptedHost();
    const transport = createChannelTransport(host);
    const first = transport.call("get_state", { key: "x" });
    const second = transport.call("get_state", { key: "y" });
    expect(sent.map((s) => JSON.parse(s.argsJson) as unknown)).toEqual([
      { key: "x" },
      { key: "y" },
    ]);
    answer(sent[1]!.callId, '{"ok":"Y"}');
    answer(sent[0]!.callId, '{"error":"Ein Speicherschlüssel ist ungültig."}');
    await expect(second).resolves.toBe("Y");
    await expect(first).rejects.toThrow("Ein Speicherschlüssel ist ungültig.");
  });

  it("settles a text answer with the text as it came, once per call", async () => {
    const { host, sent, answer, answerText } = scriptedHost();
    const transport = createChannelTransport(host);
    const texts = ['{"chats":[{"content":"Mühle \\"Tor\\""}]}', "", '"quoted"', "null"];
    const calls = texts.map((_, key) => transport.call("get_state", { key: String(key) }));
    const other = transport.call("get_state", { key: "other" });
    texts.forEach((text, index) => {
      answerText(sent[index]!.callId, text);
    });
    // A late or repeated answer for a settled call is dropped.
    answerText(sent[0]!.callId, "again");
    answer(sent[0]!.callId, '{"ok":"again"}');
    answer(sent[texts.length]!.callId, '{"ok":["a"]}');
    for (const [index, text] of texts.entries()) await expect(calls[index]).resolves.toBe(text);
    await expect(other).resolves.toEqual(["a"]);
  });

  it("sends long arguments in parts ahead of the call, never halving a character", () => {
    const { host, sent, heldParts } = scriptedHost();
    const transport = createChannelTransport(host);
    // The emoji's two halves straddle the payload's first boundary.
    const args = { payload: `${"a".repeat(PART_CHARS - 1)}😀${"ü".repeat(PART_CHARS)}` };
    void transport.call("decrypt_database_backup", { ...args, password: "Nebel" });
    void transport.call("get_state", { key: "x" });
    const [long, short] = sent;
    const parts = heldParts
      .filter((held) => held.callId === long!.callId && held.text === 0)
      .map((held) => held.part);
    expect(JSON.parse([...parts, long!.argsJson].join(""))).toEqual({ ...args, password: "Nebel" });
    for (const part of [...parts, long!.argsJson]) {
      expect(part.length).toBeLessThanOrEqual(PART_CHARS + 2);
      expect(/[\ud800-\udbff]$/.test(part)).toBe(false);
    }
    // A short call is its own single part.
    expect(heldParts.some((held) => held.callId === short!.callId)).toBe(false);
    expect(short!.argsJson).toBe('{"key":"x"}');
  });

  it("fetches a long text answer where the window holds it, and fails when it cannot", async () => {
    const held = new Map([["zanto://app/answers/1", "Der Nebel zieht über den Fluss 😀"]]);
    const fetched: string[] = [];
    // The window hands each held answer out once, and refuses an address it does not hold.
    class WindowRequest {
      status = 0;
      responseType = "";
      response: ArrayBuffer | null = null;
      onload: () => void = () => undefined;
      onerror: () => void = () => undefined;
      private address = "";
      open(_method: string, address: string) {
        this.address = address;
      }
      send() {
        fetched.push(this.address);
        const text = held.get(this.address);
        held.delete(this.address);
        queueMicrotask(() => {
          if (text === undefined) {
            this.onerror();
            return;
          }
          this.status = 200;
          this.response = new TextEncoder().encode(text).buffer;
          this.onload();
        });
      }
    }
    vi.stubGlobal("XMLHttpRequest", WindowRequest);
    try {
      const { host, sent, answerTextAt } = scriptedHost();
      const transport = createChannelTransport(host);
      const first = transport.call("decrypt_database_backup", { payload: "1" });
      const second = transport.call("decrypt_database_backup", { payload: "2" });
      answerTextAt(sent[0]!.callId, "zanto://app/answers/1");
      answerTextAt(sent[1]!.callId, "zanto://app/answers/2");
      await expect(first).resolves.toBe("Der Nebel zieht über den Fluss 😀");
      await expect(second).rejects.toThrow("Die Antwort der App war unlesbar.");
      // A repeated address for a settled call is not fetched again.
      answerTextAt(sent[0]!.callId, "zanto://app/answers/1");
      expect(fetched).toEqual(["zanto://app/answers/1", "zanto://app/answers/2"]);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it("carries long texts beside the arguments, as the texts themselves", async () => {
    const { host, sent, answer } = scriptedHost();
    const texts = ['{"id":"a","t":"\\"Tor\\""}', ""];
    const call = createChannelTransport(host).call(
      "hold_state_pieces",
      { ids: ["a", "b"] },
      { texts },
    );
    expect(sent).toEqual([
      { callId: 1, name: "hold_state_pieces", argsJson: '{"ids":["a","b"]}', texts },
    ]);
    answer(1, '{"ok":null}');
    await expect(call).resolves.toBeNull();
  });

  it("sends each long text's parts ahead of its call, never halving a character", () => {
    const { host, sent, heldParts } = scriptedHost();
    const transport = createChannelTransport(host);
    // The emoji's two halves straddle the first boundary of the second text.
    const long = `${"a".repeat(PART_CHARS - 1)}😀"\\${"ü".repeat(PART_CHARS)}`;
    // The last is handed over as the JSON text of `long`, encoded part by part.
    const texts = ["kurz", long, "x".repeat(PART_CHARS * 2), { json: long }];
    void transport.call("hold_state_pieces", { ids: ["a", "b", "c"] }, { texts });
    void transport.call("hold_state_pieces", { ids: ["d"] }, { texts: ["auch kurz"] });
    const [first, second] = sent;
    expect(first!.argsJson).toBe('{"ids":["a","b","c"]}');
    const joined = texts.map((_, index) =>
      [
        ...heldParts
          .filter((held) => held.callId === first!.callId && held.text === index + 1)
          .map((held) => held.part),
        first!.texts![index],
      ].join(""),
    );
    expect(joined).toEqual(texts.map(wholeText));
    for (const part of [...heldParts.map((held) => held.part), ...first!.texts!]) {
      expect(part.length).toBeLessThanOrEqual(PART_CHARS + 3);
      expect(/[\ud800-\udbff]$/.test(part)).toBe(false);
    }
    // Short texts cross whole with their call.
    expect(heldParts.some((held) => held.callId === second!.callId)).toBe(false);
    expect(second!.texts).toEqual(["auch kurz"]);
  });

  it.each([
    ["at once, before the call returns", false, 3],
    ["one part's worth per task of the page", true, 1],
  ])("sends a call's parts %s", async (_name, yieldBetweenParts, partsAtOnce) => {
    const { host, sent, heldParts, answer } = scriptedHost();
    const texts = ["y".repeat(PART_CHARS * 2 + 5), "x".repeat(PART_CHARS + 1)];
    const call = createChannelTransport(host).call(
      "hold_state_pieces",
      { ids: ["a", "b"] },
      { texts, yieldBetweenParts },
    );
    expect(heldParts).toHaveLength(partsAtOnce);
    await vi.waitFor(() => {
      expect(sent).toHaveLength(1);
    });
    expect(heldParts.map((held) => held.text)).toEqual([1, 1, 2]);
    expect(sent[0]!.texts).toEqual(["y".repeat(5), "x"]);
    answer(sent[0]!.callId, '{"ok":null}');
    await expect(call).resolves.toBeNull();
  });

  it("hands a file over by an object URL that lives until the call settles", async () => {
    const { host, sent, answerText } = scriptedHost();
    const file = new Blob(["Der Nebel"]);
    const made: Blob[] = [];
    const revoked: string[] = [];
    vi.spyOn(URL, "createObjectURL").mockImplementation((object) => {
      made.push(object as Blob);
      return `blob:zanto://app/${made.length}`;
    });
    vi.spyOn(URL, "revokeObjectURL").mockImplementation((address) => revoked.push(address));
    try {
      const call = createChannelTransport(host).call(
        "decrypt_database_backup",
        { password: "Mühle" },
        { file },
      );
      await vi.waitFor(() => {
        expect(sent).toHaveLength(1);
      });
      expect(made).toEqual([file]);
      expect(sent[0]).toMatchObject({
        name: "decrypt_database_backup",
        argsJson: '{"password":"Mühle"}',
        fileAddress: "blob:zanto://app/1",
      });
      expect(revoked).toEqual([]);
      answerText(sent[0]!.callId, "geöffnet");
      await expect(call).resolves.toBe("geöffnet");
      expect(revoked).toEqual(["blob:zanto://app/1"]);
    } finally {
      vi.restoreAllMocks();
    }
  });

  it("rejects an answer it cannot read instead of resolving garbage", async () => {
    const { host, sent, answer } = scriptedHost();
    const call = createChannelTransport(host).call("get_state", { key: "x" });
    answer(sent[0]!.callId, '{"neither":1}');
    await expect(call).rejects.toThrow("Die Antwort der App war unlesbar.");
  });

  it("passes on the window events it knows and drops others", () => {
    const { host, report } = scriptedHost();
    const heard: string[] = [];
    createChannelTransport(host).listen((event) => heard.push(event));
    report("close-requested");
    report("something-else");
    expect(heard).toEqual(["close-requested"]);
  });
});
