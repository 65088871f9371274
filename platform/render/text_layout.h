#pragma once
// Line breaking: "#" starts a new line; wrapping breaks at blanks so that no line is wider than
// the given width, and a word wider than the width is broken between characters.
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/font_metrics.h"

namespace qt {

// Lines of a text drawn at (x, y) without wrapping; each "#" line steps down one line height.
std::vector<TextLine> layoutText(FontMetrics& fm, const std::string& font, const std::string& text,
                                 double x, double y);

// Lines of a text wrapped to maxWidth, each line lineStep below the one before ("#" also breaks).
std::vector<TextLine> layoutWrapped(FontMetrics& fm, const std::string& font, const std::string& text,
                                    double x, double y, double lineStep, double maxWidth);

// The wrapped lines only, without positions (used by the bank's fit check too).
std::vector<std::string> wrapLines(FontMetrics& fm, const std::string& font, const std::string& text,
                                   double maxWidth);

}  // namespace qt
