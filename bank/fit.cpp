#include "bank/fit.h"

#include "platform/render/text_layout.h"

namespace qt {

std::vector<std::string> fitFaults(FontMetrics& fm, const std::vector<std::string>& fields) {
    std::vector<std::string> faults;
    if (fields.size() < 5) return faults;
    auto lines = wrapLines(fm, "font_pergunta", fields[0], kQuestionWidth);
    if (static_cast<int>(lines.size()) > kQuestionMaxLines)
        faults.push_back("the question wraps into " + std::to_string(lines.size()) + " lines (at most " +
                         std::to_string(kQuestionMaxLines) + ")");
    for (int i = 1; i <= 4; ++i) {
        double w = fm.width("font_alternativa", fields[static_cast<std::size_t>(i)]);
        if (w > kAlternativeWidth)
            faults.push_back("alternative " + std::to_string(i) + " is " + std::to_string(static_cast<int>(w)) +
                             " px wide (its box holds " + std::to_string(static_cast<int>(kAlternativeWidth)) + ")");
    }
    return faults;
}

}  // namespace qt
