/*
 * Shows the loading pop-up above everything, either until its owner removes it or for `t` seconds
 * by a timer.
 */
#include "ui/dialogs/LoadingLayer.h"

#include "ui/dialogs/Dialog.h"

namespace UIQuorvex {

void UI_LoadingLayer::ShowAndRemove(float t) {
  ShowAboveAll();
  after(t, [this] { RemoveUI(); });
}

void UI_LoadingLayer::ShowAboveAll() {
  setSortingOrder(kAboveEverything);
  ShowUI();
}

EXPORT_ITEM_CLASS(UI_LoadingLayer);

}  // namespace UIQuorvex
