import { beforeEach, describe, expect, it } from "vitest";
import { invoke, useTransport } from "./bridge";
import { createChannelTransport, type HostBridgeObject } from "./channel-transport";
import { createFakeTransport } from "./fake-transport";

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
  let eventListener: (event: string) => void = () => undefined;
  const sent: { callId: number; name: string; argsJson: string; texts?: readonly string[] }[] = [];
  const host: HostBridgeObject = {
    invoke: () => {
      throw new Error("the page's calls take text answers");
    },
    invokeAnsweringText: (callId, name, argsJson) => sent.push({ callId, name, argsJson }),
    invokeWithTexts: (callId, name, argsJson, texts) =>
      sent.push({ callId, name, argsJson, texts }),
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
    windowEvent: {
      connect: (l) => {
        eventListener = l;
      },
    },
  };
  return {
    host,
    sent,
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

  it("carries long texts beside the arguments, as the texts themselves", async () => {
    const { host, sent, answer } = scriptedHost();
    const texts = ['{"id":"a","t":"\\"Tor\\""}', ""];
    const call = createChannelTransport(host).call("hold_state_pieces", { ids: ["a", "b"] }, texts);
    expect(sent).toEqual([
      { callId: 1, name: "hold_state_pieces", argsJson: '{"ids":["a","b"]}', texts },
    ]);
    answer(1, '{"ok":null}');
    await expect(call).resolves.toBeNull();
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
