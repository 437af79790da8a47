#pragma once

// Fills AppConfig and DayHelper with the player's progress. The tables must have been loaded.
namespace app {

bool hasStoredProgress();

/// A first start. With `openAllLevel`, every level can be played and there are keys to spare.
void createProgress(bool openAllLevel);

/// A returning player. Whatever is missing or damaged gets the value of a first start. That is
/// logged, and the damaged text is kept beside the mended one, under "<key>.damaged1" and so on.
void restoreProgress();

}  // namespace app
