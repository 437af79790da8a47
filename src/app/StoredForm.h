#pragma once

#include <string>
#include <vector>

#include "app/Player.h"
#include "app/Records.h"

// The stored records as compact JSON, and back.
namespace app {

std::string storedForm(const Player& player);
std::string storedForm(const std::vector<LevelState>& levels);
std::string storedForm(const std::vector<TaskState>& tasks);
std::string storedForm(const std::vector<Daylabel>& days);

// Each takes over every sound value of a text that may be cut short or garbled, and leaves the rest
// as it finds it. Rows are matched by their number or id; none is added or removed.
void readStoredForm(const std::string& text, Player& player);
void readStoredForm(const std::string& text, std::vector<LevelState>& levels);
void readStoredForm(const std::string& text, std::vector<TaskState>& tasks);
void readStoredForm(const std::string& text, std::vector<Daylabel>& days);

}  // namespace app
