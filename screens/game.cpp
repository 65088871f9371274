#include "screens/game.h"

#include "bank/cria_jogo.h"
#include "round/answer_box.h"
#include "round/global_state.h"
#include "round/round_screens.h"
#include "screens/game_over.h"
#include "screens/menu.h"

namespace qt {

void installGame(Runtime& rt) {
    installRound(rt);
    installMenu(rt);
    rt.registerKind("cria_jogo", factoryOf<CriaJogo>());
    // The sign-in object lives from start-up to the end; the logo stands above the wait text.
    rt.registerScreen(kFirstScreen, {{"play_services", 0, 0}, {"logo", 200, 90}, {"cria_jogo", 0, 0}});

    rt.registerKind("game_over", factoryOf<GameOver>());
    rt.registerKind("salvar_pontuacao", factoryOf<SalvarPontuacao>());
    registerPicture(rt, "continuar_respondendo_texto", "spr_continuar_respondendo_texto", 0);
    registerPicture(rt, "fundo_game_over", "spr_fundo_game_over", 100);
    rt.registerScreen("game_over", {{"fundo_game_over", 0, 0},
                                    {"game_over", 0, 0},
                                    {"salvar_pontuacao", 812, 300},
                                    {"btn_menu", 809, 390}});
}

std::map<std::string, std::function<Instance*()>> tapTargets(Runtime& rt) {
    auto right = [&rt]() -> std::string {
        auto* st = static_cast<GlobalState*>(rt.state());
        return st && st->gLista.size() > 5 ? st->gLista[5] : std::string();
    };
    return {
        {"right-answer",
         [&rt, right]() -> Instance* {
             std::string r = right();
             for (int n = 1; n <= 4; ++n)
                 if (r == std::to_string(n)) return rt.find(answerBoxKind(n));
             return nullptr;
         }},
        {"wrong-answer",
         [&rt, right]() -> Instance* {
             std::string r = right();
             for (int n = 1; n <= 4; ++n) {
                 Instance* b = rt.find(answerBoxKind(n));
                 if (b && b->visible && r != std::to_string(n)) return b;
             }
             return nullptr;
         }},
    };
}

}  // namespace qt
