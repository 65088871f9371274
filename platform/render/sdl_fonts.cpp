#include "platform/render/sdl_fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>

#include "platform/render/fonts.h"

namespace qt {
namespace {

std::string locate(const FontSpec& font) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(font.style.c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

}  // namespace

TtfFonts::TtfFonts() {
    if (!TTF_WasInit()) TTF_Init();
    FcInit();
    for (auto& named : fontSpecs()) {
        std::string p = locate(named);
        if (p.empty()) {
            std::fprintf(stderr, "quintarra: no font found for %s (%s %s)\n", named.name.c_str(),
                         named.family.c_str(), named.style.c_str());
            ok_ = false;
        }
        paths_[named.name] = p;
    }
}

TtfFonts::~TtfFonts() {
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    FcFini();
}

std::string TtfFonts::pathOf(const std::string& font) const {
    auto it = paths_.find(font);
    return it == paths_.end() ? std::string() : it->second;
}

TTF_Font* TtfFonts::get(const std::string& font, double scale) {
    const FontSpec* named = findFontSpec(font);
    if (!named) named = findFontSpec("font_dialogo");
    int px = std::max(1, static_cast<int>(std::lround(named->size * scale)));
    auto key = std::make_pair(named->name, px);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(paths_[named->name].c_str(), px);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key] = f;
    return f;
}

double TtfFonts::width(const std::string& font, const std::string& text) {
    if (text.empty()) return 0;
    TTF_Font* f = get(font);
    if (!f) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return w;
}

double TtfFonts::lineHeight(const std::string& font) {
    auto it = lineHeights_.find(font);
    if (it != lineHeights_.end()) return it->second;
    TTF_Font* f = get(font);
    double h = f ? TTF_FontLineSkip(f) : 20;
    lineHeights_[font] = h;
    return h;
}

}  // namespace qt
