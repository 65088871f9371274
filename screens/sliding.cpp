#include "screens/sliding.h"

#include <map>

#include "platform/runtime/runtime.h"

namespace qt {

const Entrance* entranceOf(const std::string& kind) {
    constexpr int R = +1, L = -1;
    static const std::map<std::string, Entrance> table = {
        {"modo_classico", {{{"modos", R, 114, 20}}, 0.07}},
        {"modo_tempo", {{{"modos", R, 380, 32}}, 0.037}},
        {"modo_niveis", {{{"", R, 670, 45}}, 0.028}},
        {"texto_modos", {{{"modos", R, 375, 50}}, 0.07}},
        {"jogar", {{{"menu", R, 18, 20}, {"temas", L, 600, 20}}, 0.07}},
        {"salvar_pontuacao", {{{"game_over", L, 560, 18}}, 0.05}},
        {"btn_menu", {{{"temas", L, 378, 26}, {"game_over", L, 562, 19}, {"placar_local", L, 625, 19}}, 0.07}},
        {"resetar_placar", {{{"placar_local", L, 629, 19}}, 0.05}},
        {"logo_menu", {{{"menu", R, 5, 41}}, 0.07}},
        {"btn_placar_local", {{{"menu", R, 552, 44}}, 0.03}},
        {"sair", {{{"menu", L, 690, 22}}, 0.07}},
        {"placar", {{{"menu", R, 290, 35}}, 0.03}},
        {"trofeus_conquistas", {{{"menu", L, 680, 19}}, 0.07}},
        {"btn_google_services", {{{"menu", L, 690, 22}}, 0.07}},
    };
    auto it = table.find(kind);
    return it == table.end() ? nullptr : &it->second;
}

void entranceFrame(const Entrance& e, const std::string& screen, double& x, double& alpha, double& fader) {
    for (auto& s : e.slides) {
        if (!s.screen.empty() && s.screen != screen) continue;
        if (s.direction > 0 && x < s.bound) x += s.step;
        else if (s.direction < 0 && x > s.bound) x -= s.step;
        break;
    }
    alpha = fader;
    if (fader < 1) fader += e.fadeStep;
}

void SlidingObject::step() {
    if (const Entrance* e = entranceOf(kind)) entranceFrame(*e, rt().screen(), x, alpha, fader);
}

}  // namespace qt
