#pragma once
// Text measurement with the game's real fonts, shared by the window and the headless runs.
#include <string>

namespace qt {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width in logical px of one line of UTF-8 text.
    virtual double width(const std::string& font, const std::string& text) = 0;
    // Distance between the tops of two lines.
    virtual double lineHeight(const std::string& font) = 0;
};

}  // namespace qt
