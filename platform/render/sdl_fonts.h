#pragma once
// The named fonts through SDL_ttf, located by family with fontconfig.
#include <map>
#include <string>
#include <utility>

#include "platform/render/font_metrics.h"

typedef struct _TTF_Font TTF_Font;

namespace qt {

class TtfFonts : public FontMetrics {
public:
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    double width(const std::string& font, const std::string& text) override;
    double lineHeight(const std::string& font) override;

    // The font opened at its size times scale (for crisp text on large windows).
    TTF_Font* get(const std::string& font, double scale = 1);
    // False when a named font could not be found on this system.
    bool ok() const { return ok_; }
    std::string pathOf(const std::string& font) const;

private:
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::map<std::string, std::string> paths_;
    std::map<std::string, double> lineHeights_;
    bool ok_ = true;
};

}  // namespace qt
