/*
 * Delivers an event to an object's listeners in the order they were added, and lets a touch be
 * captured for the sender through the stage.
 */
#include "toolkit/input/Event.h"

#include <algorithm>

#include "toolkit/Stage.h"

namespace toolkit {

void Event::captureTouch() const {
  stage().touches.capture(finger, *sender);
}

void Listeners::fire(const Event& event) const {
  if (entries_.empty()) return;
  // The event holds a bare pointer; this handle keeps the sender valid even if a handler disposes
  // it.
  const Ref<Object> sender = event.sender;
  const std::vector<Entry> entries = entries_;  // A handler may replace itself.
  for (const Entry& entry : entries) {
    if (sender->isDisposed()) return;
    entry.handler(event);
  }
}

void Listeners::addOnce(std::string identity, Handler handler) {
  const bool known = std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.identity == identity; });
  // For a known identity the new handler is dropped, and the first keeps its place.
  if (!known) entries_.push_back({std::move(identity), std::move(handler)});
}

}  // namespace toolkit
