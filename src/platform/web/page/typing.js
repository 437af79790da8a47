// A phone shows its keyboard only for a real text field, so an invisible one stands in for the
// input that the game is editing.

export class Typing {
  #field = document.getElementById("typing");
  #game;
  #isComposing = false;

  constructor(game, loop, canvas) {
    this.#game = game;
    const field = this.#field;
    field.addEventListener("input", () => loop.input(() => game.replaceText(field.value)));
    field.addEventListener("compositionstart", () => (this.#isComposing = true));
    field.addEventListener("compositionend", () => (this.#isComposing = false));
    field.addEventListener("keydown", (event) => {
      event.stopPropagation(); // A typed space is no shake.
      if (event.key === "Enter" && !event.isComposing) loop.input(() => game.endEditing());
    });
    canvas.addEventListener("pointerup", (event) => this.#openKeyboard(event));
  }

  /** Follows the game, which may have ended the editing, or cut or cleared the text. */
  update() {
    if (document.activeElement !== this.#field) return;
    if (!this.#game.isEditing()) this.#field.blur();
    else if (!this.#isComposing) this.#copyText();
  }

  /** A keyboard opens only during a tap. */
  #openKeyboard({ clientY }) {
    if (!this.#game.isEditing()) return;
    // The browser keeps the field in view above the keyboard, and with it what was tapped.
    this.#field.style.top = `${clientY}px`;
    this.#field.inputMode = this.#game.wantsNumber() ? "numeric" : "text";
    this.#field.blur(); // The player may have closed the keyboard, which leaves the focus here.
    this.#copyText();
    this.#field.focus();
  }

  #copyText() {
    const text = this.#game.editedText();
    if (this.#field.value !== text) this.#field.value = text;
  }
}
