#pragma once
// The game's 35 achievements, by their names, with the titles the player reads.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qt {

const std::vector<std::pair<std::string, std::string>>& achievementList();

// The two leaderboards scores go to, with the labels the player reads.
std::map<std::string, std::string> leaderboardLabels();

// The platform identifier of an achievement: the build setting's prefix and its number.
std::string achievementPlatformId(const std::string& name);

}  // namespace qt
