import { expect, it, vi } from "vitest";
import { createLatePorts } from "./late-ports";

interface Ports {
  readonly double: (value: number) => number;
}

it("throws on a call before the binding and forwards after it", () => {
  const late = createLatePorts<Ports>();
  const double = late.ports.double;
  expect(() => double(2)).toThrow("The page called double before it was built");
  const bound = vi.fn((value: number) => value * 2);
  late.bind({ double: bound });
  expect(double(2)).toBe(4);
  expect(late.ports.double(5)).toBe(10);
  expect(bound).toHaveBeenCalledTimes(2);
});

it("refuses a second binding", () => {
  const late = createLatePorts<Ports>();
  late.bind({ double: (value) => value * 2 });
  expect(() => {
    late.bind({ double: (value) => value * 3 });
  }).toThrow("bound once");
  expect(late.ports.double(1)).toBe(2);
});
