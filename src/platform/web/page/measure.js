// What the benchmark reads. Only an address with ?measure collects anything.

export const measure = new URLSearchParams(location.search).has("measure")
  ? { frames: [], effects: [], firstPicture: null }
  : null;
if (measure) window.measure = measure;
