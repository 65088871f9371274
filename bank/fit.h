#pragma once
// Where the question screen draws a record, and whether a record fits there.
#include <string>
#include <vector>

#include "platform/render/font_metrics.h"

namespace qt {

inline constexpr double kQuestionWidth = 500;    // wrap width of the question
inline constexpr int kQuestionMaxLines = 6;      // line tops 15 to 165, above the first answer box
inline constexpr double kAlternativeX = 75;      // left edge of an alternative's text
inline constexpr double kAnswerBoxRight = 632;   // right edge of the answer boxes' text area
inline constexpr double kAlternativeWidth = kAnswerBoxRight - kAlternativeX;

// The faults of one record's fit, as short texts; empty when it fits.
std::vector<std::string> fitFaults(FontMetrics& fm, const std::vector<std::string>& fields);

}  // namespace qt
