// Fetches the site's files, which lie beside the scripts.

async function request(name) {
  const response = await fetch(new URL(name, import.meta.url));
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  return response;
}

export async function downloadText(name) {
  return (await request(name)).text();
}

export async function downloadJson(name) {
  return (await request(name)).json();
}

/** A response whose body tells `onBytes` the size of each piece as it arrives, and `onEnd` its end. */
export async function countedResponse(name, onBytes, type, onEnd = () => {}) {
  const counter = new TransformStream({
    transform(piece, controller) {
      onBytes(piece.length);
      controller.enqueue(piece);
    },
    flush: () => onEnd(),
  });
  const response = await request(name);
  return new Response(response.body.pipeThrough(counter), { headers: { "content-type": type } });
}

/** Resolves to an ArrayBuffer. */
export async function download(name, onBytes = () => {}) {
  return (await countedResponse(name, onBytes, "application/octet-stream")).arrayBuffer();
}

/** Adds up what has arrived of `sizes` (name to bytes), and reports it as a share from 0 to 1. */
export class Progress {
  #total;
  #received = 0;
  #onProgress;

  constructor(sizes, onProgress) {
    this.#total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
    this.#onProgress = onProgress;
  }

  count = (bytes) => this.#onProgress(Math.min(1, (this.#received += bytes) / this.#total));
}
