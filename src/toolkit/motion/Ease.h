#pragma once

namespace toolkit {

enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, Bounce, Elastic };

/// The share of the way that is done after the share `t` of the time.
float eased(Ease ease, float t);

/// Exactly `to` at a progress of 1.
inline float mix(float from, float to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

}  // namespace toolkit
