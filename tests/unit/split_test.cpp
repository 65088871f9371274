#include <gtest/gtest.h>

#include "bank/split.h"

namespace qt {
namespace {

struct SplitCase {
    std::string str, token;
    bool ignore;
    std::vector<std::string> want;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.str << "\" by \"" << c.token << (c.ignore ? "\" ignoring empty" : "\"");
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, Pieces) {
    auto& c = GetParam();
    EXPECT_EQ(Split(c.str, c.token, c.ignore), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(
        SplitCase{"", "|", false, {}}, SplitCase{"", "|", true, {}},
        SplitCase{"abc", "|", false, {"abc"}},
        SplitCase{"|", "|", false, {""}}, SplitCase{"|", "|", true, {}},
        SplitCase{"|a", "|", false, {"", "a"}}, SplitCase{"|a", "|", true, {"a"}},
        SplitCase{"a||b", "|", false, {"a", "", "b"}}, SplitCase{"a|||b", "|", false, {"a", "", "", "b"}},
        SplitCase{"a||b", "|", true, {"a", "b"}},
        SplitCase{"a|", "|", false, {"a"}}, SplitCase{"a||", "|", false, {"a", ""}},
        SplitCase{"xaaay", "aa", false, {"x", "ay"}},             // matches never overlap
        SplitCase{" a  | b ", "|", false, {" a  ", " b "}},        // blanks kept
        SplitCase{"ÁÃ|Ç", "|", false, {"ÁÃ", "Ç"}},
        SplitCase{"abc", "", false, {"abc"}},                      // empty separator: never found
        SplitCase{"Q|1|2|3|4|2|V", "|", false, {"Q", "1", "2", "3", "4", "2", "V"}}));

}  // namespace
}  // namespace qt
