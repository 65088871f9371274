#include "platform/render/text_layout.h"


namespace qt {
namespace {

std::vector<std::string> splitHash(const std::string& text) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == '#') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// Byte offsets of each character start, plus the end (continuation bytes never start one).
std::vector<std::size_t> charStarts(const std::string& s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

// Breaks one "#"-free paragraph at blanks.
void wrapParagraph(FontMetrics& fm, const std::string& font, const std::string& para, double maxWidth,
                   std::vector<std::string>& out) {
    if (fm.width(font, para) <= maxWidth) {
        out.push_back(para);
        return;
    }
    std::string line;
    std::size_t i = 0;
    auto flush = [&] {
        out.push_back(line);
        line.clear();
    };
    while (i <= para.size()) {
        // Next word with the blanks before it.
        std::size_t j = i;
        while (j < para.size() && para[j] == ' ') ++j;
        std::size_t k = j;
        while (k < para.size() && para[k] != ' ') ++k;
        std::string blanks = para.substr(i, j - i);
        std::string word = para.substr(j, k - j);
        if (word.empty()) {
            line += blanks;  // trailing blanks stay on the line
            break;
        }
        std::string candidate = line + blanks + word;
        if (fm.width(font, candidate) <= maxWidth) {
            line = std::move(candidate);
        } else if (!line.empty() && fm.width(font, word) <= maxWidth) {
            flush();
            line = word;
        } else {
            // A word wider than the line: break it between characters.
            std::string rest = line.empty() ? blanks + word : word;
            if (!line.empty()) flush();
            auto starts = charStarts(rest);
            std::size_t from = 0;
            for (std::size_t c = 1; c < starts.size(); ++c) {
                std::string piece = rest.substr(starts[from], starts[c] - starts[from]);
                if (fm.width(font, piece) > maxWidth && c - 1 > from) {
                    out.push_back(rest.substr(starts[from], starts[c - 1] - starts[from]));
                    from = c - 1;
                }
            }
            line = rest.substr(starts[from]);
        }
        i = k;
        if (k >= para.size()) break;
    }
    out.push_back(line);
}

}  // namespace

std::vector<TextLine> layoutText(FontMetrics& fm, const std::string& font, const std::string& text,
                                 double x, double y) {
    std::vector<TextLine> lines;
    double step = fm.lineHeight(font);
    double ly = y;
    for (auto& part : splitHash(text)) {
        lines.push_back({part, x, ly});
        ly += step;
    }
    return lines;
}

std::vector<std::string> wrapLines(FontMetrics& fm, const std::string& font, const std::string& text,
                                   double maxWidth) {
    std::vector<std::string> out;
    for (auto& part : splitHash(text)) wrapParagraph(fm, font, part, maxWidth, out);
    return out;
}

std::vector<TextLine> layoutWrapped(FontMetrics& fm, const std::string& font, const std::string& text,
                                    double x, double y, double lineStep, double maxWidth) {
    std::vector<TextLine> lines;
    double ly = y;
    for (auto& l : wrapLines(fm, font, text, maxWidth)) {
        lines.push_back({l, x, ly});
        ly += lineStep;
    }
    return lines;
}

}  // namespace qt
