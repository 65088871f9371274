#include <gtest/gtest.h>

#include "round/prize_ladder.h"

namespace qt {
namespace {

struct LadderRow {
    long long round;
    const char* stop;
    const char* wrong;
    const char* won;  // "" where the round has no winning text
    const char* amount;
};

// Every text exactly as the game writes it (precomposed Ã and Õ, single spaces).
const LadderRow kRows[] = {
    {1, "500 REAIS", "R$ 0 REAIS", "", "  1 MIL REAIS"},
    {2, "1 MIL REAIS", "500 REAIS", "", "  2 MIL REAIS"},
    {3, "2 MIL REAIS", "1 MIL REAIS", "", "  3 MIL REAIS"},
    {4, "3 MIL REAIS", "1500 REAIS", "", "  4 MIL REAIS"},
    {5, "4 MIL REAIS", "2 MIL REAIS", "", "  5 MIL REAIS"},
    {6, "5 MIL REAIS", "2.500 MIL REAIS", "", " 10 MIL REAIS"},
    {7, "10 MIL REAIS", "5 MIL REAIS", "", " 20 MIL REAIS"},
    {8, "20 MIL REAIS", "10 MIL REAIS", "", " 30 MIL REAIS"},
    {9, "30 MIL REAIS", "15 MIL REAIS", "", " 40 MIL REAIS"},
    {10, "40 MIL REAIS", "20 MIL REAIS", "", " 50 MIL REAIS"},
    {11, "50 MIL REAIS", "25 MIL REAIS", "", "100 MIL REAIS"},
    {12, "100 MIL REAIS", "50 MIL REAIS", "", "200 MIL REAIS"},
    {13, "200 MIL REAIS", "100 MIL REAIS", "", "300 MIL REAIS"},
    {14, "300 MIL REAIS", "150 MIL REAIS", "", "400 MIL REAIS"},
    {15, "400 MIL REAIS", "200 MIL REAIS", "", "500 MIL REAIS"},
    {16, "500 MIL REAIS", "R$ 0 REAIS", "R$ 1 MILH\xC3\x83O", "1 MILHAO REAIS"},
    {17, "R$ 1 MILH\xC3\x95" "ES", "R$ 0 REAIS", "R$ 2 MILH\xC3\x95" "ES", "2 MILH\xC3\x95" "ES REAIS"},
    {1000, "R$ 984 MILH\xC3\x95" "ES", "R$ 0 REAIS", "R$ 985 MILH\xC3\x95" "ES", "985 MILH\xC3\x95" "ES REAIS"},
};

class Ladder : public ::testing::TestWithParam<LadderRow> {};

TEST_P(Ladder, TextsOfTheRound) {
    const auto& r = GetParam();
    EXPECT_EQ(prizeText(r.round, "p"), r.stop);
    EXPECT_EQ(prizeText(r.round, "e"), r.wrong);
    EXPECT_EQ(prizeText(r.round, "g"), r.won);
    EXPECT_EQ(amountText(r.round), r.amount);
    EXPECT_EQ(amountX(r.round), r.round > 16 ? 235 : 240);
}

INSTANTIATE_TEST_SUITE_P(EveryRound, Ladder, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "round" + std::to_string(info.param.round); });

TEST(PremioFinal, OtherKindsAndRoundsLeaveTheValue) {
    GlobalState g;
    g.gRodada = 5;
    premioFinal(g, "P");
    premioFinal(g, "");
    premioFinal(g, "g");
    EXPECT_EQ(g.gPremioFinal, Value(0));
    g.gRodada = 0;
    premioFinal(g, "p");
    EXPECT_EQ(g.gPremioFinal, Value(0));
}

TEST(PremioFinal, ALaterCallReplacesAnEarlierOne) {
    GlobalState g;
    g.gRodada = 16;
    premioFinal(g, "e");
    EXPECT_EQ(g.gPremioFinal.text(), "R$ 0 REAIS");
    premioFinal(g, "g");
    EXPECT_EQ(g.gPremioFinal.text(), kMilhao);
}

}  // namespace
}  // namespace qt
