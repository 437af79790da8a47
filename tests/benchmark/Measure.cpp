// Prints what the hundred levels cost to open and to draw at 720x1280, and the memory they leave.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/cairo/CairoCanvas.h"
#include "platform/headless/Session.h"

namespace {

constexpr int kLevels = 100;

// The level travels with its time, so that the slowest entry still tells which level it was after
// sorting or a search.
struct Timing {
  double milliseconds;
  int level;

  bool operator<(const Timing& other) const { return milliseconds < other.milliseconds; }
};

template <class Action>
Timing timed(int level, Action action) {
  // A steady clock never goes back, so setting the system's time during a run cannot distort a
  // result.
  const auto start = std::chrono::steady_clock::now();
  action();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  return {taken.count(), level};
}

// The list is taken by value, so sorting leaves the caller's order alone. It must not be empty.
// For an even count this gives the upper of the two middle values: index 50 of 100.
Timing median(std::vector<Timing> timings) {
  std::sort(timings.begin(), timings.end());
  return timings[timings.size() / 2];
}

void report(const char* what, const std::vector<Timing>& timings) {
  const Timing worst = *std::max_element(timings.begin(), timings.end());
  std::printf("%s: median %.1f ms, worst %.1f ms (level %d)\n", what, median(timings).milliseconds,
              worst.milliseconds, worst.level);
}

void reportMemory(const char* when) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is a peak that never falls, so later figures can show
  // growth but not memory given back.
  std::printf("peak memory %s: %.1f MB\n", when, static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

int main() {
  headless::Session session(platform::FolderAssets::defaultFolder());
  platform::CairoCanvas canvas(session.assets, session.assets.folder() / "fonts");
  const platform::Surface screen(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 720, 1280));
  const auto draw = [&] {
    canvas.begin(screen.get());
    session.game().draw(canvas);
    canvas.end();
  };
  const auto open = [&](int level) {
    session.openLevel(level);
    draw();
  };
  session.start();
  // One untimed frame comes first, so that whatever it sets up is not charged to level 1.
  draw();

  std::vector<Timing> openings, frames;
  for (int level = 1; level <= kLevels; ++level) {
    openings.push_back(timed(level, [&] { open(level); }));
    session.wait(1);
    std::vector<Timing> repeats;
    for (int repeat = 0; repeat < 15; ++repeat) repeats.push_back(timed(level, draw));
    // Each level counts with the median of its 15 draws, so one disturbed frame does not matter,
    // and the worst frame reported is the slowest level's median.
    frames.push_back(median(repeats));
  }
  report("first opening", openings);
  report("full frame", frames);
  reportMemory("after all levels");

  // The first thousand fill the caches; the second shows whether anything is left behind.
  for (const char* when : {"after 1000 more openings", "after 2000 more openings"}) {
    // Goes through the levels ten times: opening 99 takes level 100, and opening 100 starts again
    // at level 1.
    for (int opening = 0; opening < 1000; ++opening) open(opening % kLevels + 1);
    reportMemory(when);
  }
}
