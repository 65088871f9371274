#pragma once
// The score of an ended game, in reais, and the name kept for the local list.
#include <string>

namespace qt {

// Up to round 16 the prize text's row of the score table (0 for any other text); beyond it
// (round - 16) millions.
double scoreOf(const std::string& prizeText, long long round);

// The first `n` characters of a UTF-8 text, never cutting inside a character.
std::string firstCharacters(const std::string& text, std::size_t n);

inline constexpr std::size_t kNameLength = 18;

}  // namespace qt
