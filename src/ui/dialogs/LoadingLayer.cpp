#include "ui/dialogs/LoadingLayer.h"

#include "ui/dialogs/Dialog.h"

namespace UIQuorvex {

void UI_LoadingLayer::ShowAndRemove(float t) {
  setSortingOrder(kAboveEverything);
  ShowUI();
  after(t, [this] { RemoveUI(); });
}

EXPORT_ITEM_CLASS(UI_LoadingLayer);

}  // namespace UIQuorvex
