/*
 * Maps a share of the time to a share of the way, pinned to 0 and 1 at the ends. In between, the
 * Back and Elastic curves leave that range.
 */
#include "toolkit/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace toolkit {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Draws back by about a tenth before it sets off.
float backIn(float t) {
  return t * t * (2.7f * t - 1.7f);
}

/// A fall, then two ever lower rebounds.
float bounce(float t) {
  const auto rebound = [t](float start, float end, float height) {
    const float phase = (t - start) / (end - start);
    // A parabola that is 1 at both ends and 1 - height midway: the first rebound falls back to
    // 0.83.
    return 1 - 4 * height * phase * (1 - phase);
  };
  if (t < 0.45f) return t * t / (0.45f * 0.45f);
  return t < 0.82f ? rebound(0.45f, 0.82f, 0.17f) : rebound(0.82f, 1, 0.04f);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::BackIn:
      return backIn(t);
    case Ease::BackOut:
      return 1 - backIn(1 - t);
    case Ease::Bounce:
      return bounce(t);
    case Ease::Elastic:
      // The cosine is 0 at t = 1, so the curve meets the pinned end without a jump.
      return 1 - std::exp(-6 * t) * std::cos(5.5f * kPi * t);
  }
  return t;
}

}  // namespace toolkit
