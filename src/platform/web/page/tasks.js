/** Resolves in a task of its own, so that the page may draw and answer in between. */
export const nextTask = () => new Promise((resolve) => setTimeout(resolve));
