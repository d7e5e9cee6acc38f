import { describe, expect, it } from "vitest";
import { dumpPrompt } from "./prompt-dump";

// Each fixture is a stored chat with the state its prompt is built from; beside it lies the
// exact message list the model must receive, as `npm run prompt:dump` prints it.

const fixtures = import.meta.glob<unknown>("./fixtures/*.json", { eager: true, import: "default" });
const expected = import.meta.glob<string>("./fixtures/*.expected.txt", {
  eager: true,
  query: "?raw",
  import: "default",
});

const cases = Object.entries(fixtures).map(([path, fixture]) => {
  const name = path.replace("./fixtures/", "").replace(".json", "");
  return { name, fixture, list: expected[`./fixtures/${name}.expected.txt`] };
});

describe("golden message lists", () => {
  it("has an expected list for every fixture", () => {
    expect(cases.filter((entry) => entry.list === undefined).map((entry) => entry.name)).toEqual(
      [],
    );
  });

  it.each(cases)("$name", ({ fixture, list }) => {
    expect(dumpPrompt(fixture)).toBe(list);
  });
});
