// Checks that every record of the bank's source files fits the question screen with the game's
// fonts: prints FILE:LINE: fault for each record that does not, exits 1 on any.
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bank/fit.h"
#include "bank/split.h"
#include "platform/render/sdl_fonts.h"
#include "platform/render/text_layout.h"

int main(int argc, char** argv) {
    TTF_Init();
    int faults = 0;
    {
        qt::TtfFonts fonts;
        if (!fonts.ok()) return 2;
        double widest = 0, mostLines = 0;
        for (int a = 1; a < argc; ++a) {
            std::ifstream in(argv[a], std::ios::binary);
            std::string line;
            int n = 0;
            while (std::getline(in, line)) {
                ++n;
                auto f = qt::Split(line, "|", false);
                if (f.size() < 5) continue;
                for (auto& fault : qt::fitFaults(fonts, f)) {
                    std::printf("%s:%d: %s\n", argv[a], n, fault.c_str());
                    ++faults;
                }
                mostLines = std::max(mostLines, static_cast<double>(qt::wrapLines(fonts, "font_pergunta", f[0], qt::kQuestionWidth).size()));
                for (int i = 1; i <= 4; ++i) widest = std::max(widest, fonts.width("font_alternativa", f[static_cast<std::size_t>(i)]));
            }
        }
        std::fprintf(stderr, "fit: widest alternative %.0f px of %.0f, most question lines %.0f of %d\n", widest,
                     qt::kAlternativeWidth, mostLines, qt::kQuestionMaxLines);
    }
    TTF_Quit();
    return faults ? 1 : 0;
}
