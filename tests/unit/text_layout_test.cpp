#include <gtest/gtest.h>

#include "fixed_metrics.h"
#include "platform/render/text_layout.h"

namespace qt {
namespace {

struct WrapCase {
    std::string text;
    double width;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" in " << c.width; }

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksAsExpected) {
    test::FixedMetrics fm;
    EXPECT_EQ(wrapLines(fm, "f", GetParam().text, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(
        WrapCase{"AB CD", 50, {"AB CD"}},                         // fits exactly
        WrapCase{"AB CD EF", 50, {"AB CD", "EF"}},                // breaks at the blank
        WrapCase{"ABCDEFGHIJKL", 50, {"ABCDE", "FGHIJ", "KL"}},   // a word wider than the line
        WrapCase{"A#B", 100, {"A", "B"}},                         // "#" starts a line
        WrapCase{" LEADING", 100, {" LEADING"}},                  // a leading blank is kept
        WrapCase{"ÁÉ ÍÓ ÚÇ", 50, {"ÁÉ ÍÓ", "ÚÇ"}},                // characters, not bytes
        WrapCase{"", 50, {""}}));

TEST(TextLayout, HashLinesStepByTheLineHeight) {
    test::FixedMetrics fm;
    auto lines = layoutText(fm, "f", "Estamos criando as perguntas... #        Por favor aguarde", 105, 260);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Estamos criando as perguntas... ");
    EXPECT_EQ(lines[1].text, "        Por favor aguarde");
    EXPECT_EQ(lines[1].x, 105);
    EXPECT_EQ(lines[1].y, 280);
}

TEST(TextLayout, WrappedLinesStepByTheGivenStep) {
    test::FixedMetrics fm;
    auto lines = layoutWrapped(fm, "f", "AB CD EF GH", 5, 15, 30, 50);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y, 15);
    EXPECT_EQ(lines[1].y, 45);
}

}  // namespace
}  // namespace qt
