// Responses built in memory, for reading streams without a server.

export function bytesOf(text: string): Uint8Array {
  return new TextEncoder().encode(text);
}

/**
 * A response whose body arrives in exactly these pieces, one each time the reader asks, as
 * from a network. (Queueing them all at once would measure the stream's queue, not the reader.)
 */
export function chunkedResponse(
  chunks: readonly Uint8Array[],
  contentType: string | null = "text/event-stream",
): Response {
  let next = 0;
  const body = new ReadableStream<Uint8Array>({
    pull(controller) {
      const chunk = chunks[next];
      next += 1;
      if (chunk) controller.enqueue(chunk);
      else controller.close();
    },
  });
  const headers = contentType === null ? undefined : { "Content-Type": contentType };
  return new Response(body, { headers });
}

/** The bytes of `text` cut into pieces of `size` bytes, so characters split between pieces. */
export function splitBytes(text: string, size: number): Uint8Array[] {
  const bytes = bytesOf(text);
  const pieces: Uint8Array[] = [];
  for (let at = 0; at < bytes.length; at += size) pieces.push(bytes.subarray(at, at + size));
  return pieces;
}

/** One server-sent event carrying a streamed piece of text. */
export function deltaEvent(content: string): string {
  return `data: ${JSON.stringify({ choices: [{ delta: { content } }] })}\n\n`;
}
