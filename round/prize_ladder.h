#pragma once
// The prize ladder: what a game takes home, and what the prize screen shows at stake.
#include <string>

#include "round/global_state.h"

namespace qt {

inline constexpr const char* kMilhao = "R$ 1 MILHÃO";
inline constexpr const char* kZeroReais = "R$ 0 REAIS";

// Sets gPremioFinal for the round and kind ("p" stop, "e" wrong answer, "g" won); a kind or
// round without a text leaves it unchanged.
void premioFinal(GlobalState& g, const std::string& kind);

// The prize text of a round and kind; empty when there is none.
std::string prizeText(long long round, const std::string& kind);

// The amount the prize screen draws for a round, and its x.
std::string amountText(long long round);
double amountX(long long round);

}  // namespace qt
