// The commands that work the phone, the clock and the host from outside.

#include "platform/headless/Fuzzer.h"
#include "platform/headless/script/Commands.h"

namespace headless {
namespace {

using platform::VideoAnswer;

// The fingers are taken off before the new start, so that no touch from the old run reaches into
// the next one.
void restart(Player& player, Words&) {
  player.hand.cancel();
  player.session.start();
}

// The word is added as it stands, behind earlier ones. Its form is not checked here.
void setting(Player& player, Words& words) {
  player.session.overrides.push_back(words.word("NAME=VALUE"));
}

void open(Player& player, Words& words) {
  player.session.openLevel(words.integer());
}

void seed(Player& player, Words& words) {
  player.session.system.seed = words.count();
}

void wait(Player& player, Words& words) {
  player.session.wait(words.seconds());
}

// Moves the calendar without running any frame. Parts of a day and negative numbers work: 0.5 adds
// half a day and -1 goes back by one.
void days(Player& player, Words& words) {
  player.session.system.calendar += words.number() * VirtualSystem::kSecondsPerDay;
}

/// Through the running store, whose next commit would undo a change made to the save alone.
void store(Player&, Words& words) {
  engine::Store& stored = engine::current().store;
  const std::string key = words.word("a key");
  const std::string text = words.text();
  const int number = std::atoi(text.c_str());
  // The key keeps its whole number only if the text is spelt just as that number would be. "12" is
  // set as 12, but "012" also reads as 12 and does not match "12", so it is set as text. A key
  // that holds no whole number gets text in any case.
  if (stored.hasInteger(key) && text == std::to_string(number)) {
    stored.setInteger(key, number);
  } else {
    stored.setText(key, text);
  }
  stored.commit();
}

void host(Player& player, Words& words) {
  constexpr VideoAnswer kAnswers[] = {VideoAnswer::Watched, VideoAnswer::Failed,
                                      VideoAnswer::Silent};
  // The place among the keywords is the index into kAnswers, so the two lists must keep the same
  // order.
  const int choice = words.choice({"watched", "failed", "silent"});
  player.session.game().host().setVideoAnswer(kAnswers[choice]);
}

void answer(Player& player, Words& words) {
  player.session.game().host().answerVideo(words.choice({"watched", "failed"}) == 0);
  // One frame runs at once, so the next command finds the game after it has had a frame to act on
  // the answer.
  player.session.runFrame();
}

void fuzzGame(Player& player, Words& words) {
  // The seed is taken in its own statement because the order in which a call's arguments are
  // worked out is not fixed. Two count() calls in one call could swap SEED and COUNT.
  const int seed = words.count();
  fuzz(player.session, player.hand, seed, words.count());
}

void shot(Player& player, Words& words) {
  player.camera.shoot(player.session.game(), words.word("a file name"));
}

constexpr Command kCommands[] = {
    {"restart", "", restart},
    {"setting", "NAME=VALUE", setting},
    {"open", "LEVEL", open},
    {"seed", "N", seed},
    {"wait", "SECONDS", wait},
    {"days", "N", days},
    {"store", "KEY \"TEXT\"", store},
    {"host", "watched|failed|silent", host},
    {"answer", "watched|failed", answer},
    {"fuzz", "SEED COUNT", fuzzGame},
    {"shot", "FILE.png", shot},
};

}  // namespace

std::span<const Command> gameCommands() {
  return kCommands;
}

}  // namespace headless
