#include "round/prize_ladder.h"

#include <array>

namespace qt {
namespace {

struct Step {
    const char* stop;
    const char* wrong;
};

// Rounds 1 to 16, exactly as the game writes them.
constexpr std::array<Step, 16> kLadder = {{
    {"500 REAIS", "R$ 0 REAIS"},
    {"1 MIL REAIS", "500 REAIS"},
    {"2 MIL REAIS", "1 MIL REAIS"},
    {"3 MIL REAIS", "1500 REAIS"},
    {"4 MIL REAIS", "2 MIL REAIS"},
    {"5 MIL REAIS", "2.500 MIL REAIS"},
    {"10 MIL REAIS", "5 MIL REAIS"},
    {"20 MIL REAIS", "10 MIL REAIS"},
    {"30 MIL REAIS", "15 MIL REAIS"},
    {"40 MIL REAIS", "20 MIL REAIS"},
    {"50 MIL REAIS", "25 MIL REAIS"},
    {"100 MIL REAIS", "50 MIL REAIS"},
    {"200 MIL REAIS", "100 MIL REAIS"},
    {"300 MIL REAIS", "150 MIL REAIS"},
    {"400 MIL REAIS", "200 MIL REAIS"},
    {"500 MIL REAIS", "R$ 0 REAIS"},
}};

constexpr std::array<const char*, 16> kAmounts = {
    "  1 MIL REAIS", "  2 MIL REAIS", "  3 MIL REAIS", "  4 MIL REAIS", "  5 MIL REAIS", " 10 MIL REAIS",
    " 20 MIL REAIS", " 30 MIL REAIS", " 40 MIL REAIS", " 50 MIL REAIS", "100 MIL REAIS", "200 MIL REAIS",
    "300 MIL REAIS", "400 MIL REAIS", "500 MIL REAIS", "1 MILHAO REAIS",
};

}  // namespace

std::string prizeText(long long round, const std::string& kind) {
    if (round >= 1 && round <= 16) {
        const Step& s = kLadder[static_cast<std::size_t>(round - 1)];
        if (kind == "p") return s.stop;
        if (kind == "e") return s.wrong;
        if (kind == "g" && round == 16) return kMilhao;
        return "";
    }
    if (round > 16) {
        if (kind == "e") return kZeroReais;
        if (kind == "p") return "R$ " + std::to_string(round - 16) + " MILHÕES";
        if (kind == "g") return "R$ " + std::to_string(round - 15) + " MILHÕES";
    }
    return "";
}

void premioFinal(GlobalState& g, const std::string& kind) {
    std::string t = prizeText(static_cast<long long>(g.gRodada), kind);
    if (!t.empty()) g.gPremioFinal = Value(t);
}

std::string amountText(long long round) {
    if (round >= 1 && round <= 16) return kAmounts[static_cast<std::size_t>(round - 1)];
    if (round > 16) return std::to_string(round - 15) + " MILHÕES REAIS";
    return "";
}

double amountX(long long round) { return round > 16 ? 235 : 240; }

}  // namespace qt
