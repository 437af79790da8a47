/*
 * The shop's yes requests a video and passes `GetKey` as the callback, which pays one key; its
 * close adds nothing.
 */
#include "ui/LayerHelper.h"

#include "bridges/adController.h"
#include "ui/dialogs/ShopLayer.h"
#include "ui/rewards/Rewards.h"

namespace UIQuorvex {

void LayerHelper::ShowShopLayer() {
  const auto watchVideo = [] { bridges::adController::instance->request_video(GetKey); };
  UI_ShopLayer::CreateInstance()->ShowYN(watchVideo, [] {});
}

void LayerHelper::GetKey() {
  payKeys(1);
}

}  // namespace UIQuorvex
