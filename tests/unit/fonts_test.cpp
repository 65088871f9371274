#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

#include "platform/render/fonts.h"
#include "platform/render/sdl_fonts.h"

namespace qt {
namespace {

// Every character the question bank may hold, and the game's own texts.
const char* const kRepertoire =
    " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ÀÁÂÃÄÇÈÉÊÍÎÑÓÔÕÖÚÜabcdefghiklmnoprstuwxyãçé"
    "?:,.'-/!%+$();=<>{}_@`´¿¡ºª°²³–“”…";

std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

TEST(Fonts, EveryNamedFontDrawsTheWholeRepertoire) {
    TTF_Init();
    {
        TtfFonts fonts;
        ASSERT_TRUE(fonts.ok());
        for (auto& f : fontSpecs()) {
            TTF_Font* font = fonts.get(f.name);
            ASSERT_NE(font, nullptr) << f.name;
            for (char32_t cp : codePoints(kRepertoire))
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
                    << f.name << " lacks U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
    TTF_Quit();
}

}  // namespace
}  // namespace qt
