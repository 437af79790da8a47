/*
 * Runs an endless animation that swaps the image's picture, but only for a clip of several
 * pictures.
 */
#include "toolkit/objects/MovieClip.h"

#include "toolkit/Stage.h"

namespace toolkit {
namespace {

class FrameLoop : public Animation {
 public:
  FrameLoop(Image& image, const ObjectDef& clip) : image_(image), clip_(clip) {}

  void advance(double now) override {
    // At 10 frames a second, 1.25 seconds gives frame 12, which is index 2 of 5 pictures. A late
    // tick skips frames rather than slow the clip.
    const auto frame = static_cast<std::size_t>(now * clip_.framesPerSecond);
    image_.setPicture(clip_.pictures[frame % clip_.pictures.size()]);
  }
  bool isRunning() const override { return true; }
  bool isEndless() const override { return true; }

 private:
  Image& image_;
  const ObjectDef& clip_;
};

}  // namespace

void MovieClip::configure(const ObjectDef& definition) {
  Image::configure(definition);
  if (definition.pictures.size() > 1) stage().animator.run(new FrameLoop(*this, definition), *this);
}

}  // namespace toolkit
