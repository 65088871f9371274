#pragma once
// Font metrics for tests: every character is 10 px wide, lines are 20 px apart.
#include <string>

#include "platform/render/font_metrics.h"

namespace qt::test {

class FixedMetrics : public FontMetrics {
public:
    double width(const std::string&, const std::string& text) override {
        double n = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) n += 10;
        return n;
    }
    double lineHeight(const std::string&) override { return 20; }
};

}  // namespace qt::test
