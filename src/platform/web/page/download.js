// Fetches the site's files, which lie beside the scripts.

async function request(name) {
  const response = await fetch(new URL(name, import.meta.url));
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  return response;
}

export async function downloadJson(name) {
  return (await request(name)).json();
}

/** Resolves to an ArrayBuffer. `onBytes` is told the size of each piece as it arrives. */
export async function download(name, onBytes = () => {}) {
  const reader = (await request(name)).body.getReader();
  const pieces = [];
  for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
    pieces.push(piece.value);
    onBytes(piece.value.length);
  }
  return new Blob(pieces).arrayBuffer();
}

/** Downloads the files of `sizes` (name to bytes), reporting progress from 0 to 1. */
export async function downloadAll(sizes, onProgress) {
  const total = Object.values(sizes).reduce((sum, size) => sum + size);
  let received = 0;
  const count = (bytes) => onProgress((received += bytes) / total);
  const entries = Object.keys(sizes).map(async (name) => [name, await download(name, count)]);
  return Object.fromEntries(await Promise.all(entries));
}
