// Ports that the page binds once the parts behind them exist. A part built early reaches a
// part built later only through one of these; a call before the binding is a wiring fault of
// the page, so it throws at once instead of acting on half a page.

type PortFunctions<P> = { readonly [K in keyof P]: (...args: never[]) => unknown };

export interface LatePorts<P extends PortFunctions<P>> {
  /** Forwarders, safe to hand out during construction and to call once bound. */
  readonly ports: P;
  /** Binds every port at once; the page does this when its last part is built. */
  bind(parts: P): void;
}

export function createLatePorts<P extends PortFunctions<P>>(): LatePorts<P> {
  let bound: P | undefined;
  const ports = new Proxy({} as P, {
    get(_target, name) {
      return (...args: never[]) => {
        if (!bound) throw new Error(`The page called ${String(name)} before it was built`);
        const port = bound[name as keyof P] as (...args: never[]) => unknown;
        return port(...args);
      };
    },
  });
  return {
    ports,
    bind(parts) {
      if (bound) throw new Error("The page's ports are bound once");
      bound = parts;
    },
  };
}
