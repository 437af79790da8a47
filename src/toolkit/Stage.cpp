/*
 * Sets up and tears down the one running toolkit, and hands each frame to the animator and the
 * root.
 */
#include "toolkit/Stage.h"

#include <cassert>

#include "engine/Engine.h"

namespace toolkit {
namespace {

Stage* running = nullptr;

}  // namespace

Stage::Stage(Vec2 rootSize) : root_(new Component) {
  assert(!running);
  running = this;
  root_->setOpaque(false);
  root_->setSize(rootSize);
}

Stage::~Stage() {
  root_->dispose();
  animator.clear();
  // Cleared last, so that `stage()` still answers while the tree is being disposed.
  running = nullptr;
}

void Stage::advance() {
  graveyard_.clear();
  animator.advance(engine::current().clock.now());
}

void Stage::draw(Canvas& canvas) {
  root_->draw(canvas);
}

Stage& stage() {
  assert(running);
  return *running;
}

}  // namespace toolkit
