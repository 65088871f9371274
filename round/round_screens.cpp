#include "round/round_screens.h"

#include "round/ajuda.h"
#include "round/answer_box.h"
#include "round/controll.h"
#include "round/inicia.h"
#include "round/jogo_buttons.h"
#include "round/loading.h"

namespace qt {
namespace {

class Picture : public Instance {
public:
    Picture(const std::string& sprite, int d) {
        setSprite(sprite);
        depth = d;
    }
};

}  // namespace

void registerPicture(Runtime& rt, const std::string& kind, const std::string& sprite, int depth) {
    rt.registerKind(kind, [sprite, depth] { return std::make_unique<Picture>(sprite, depth); });
}

void installRound(Runtime& rt) {
    rt.registerKind("inicia", factoryOf<Inicia>());
    rt.registerKind("loading", factoryOf<Loading>());
    rt.registerKind("pula_tela", factoryOf<PulaTela>());
    rt.registerKind("controll", factoryOf<Controll>());
    for (int n = 1; n <= 4; ++n) {
        rt.registerKind(answerBoxKind(n), factoryOf<AnswerBox>(n));
        rt.registerKind("carta" + std::to_string(n), factoryOf<Carta>(n));
        rt.registerKind("box_conv_" + std::to_string(n), factoryOf<BoxConv>(n));
    }
    rt.registerKind("parar", factoryOf<Parar>());
    for (int n = 1; n <= 3; ++n) {
        rt.registerKind("pular" + std::to_string(n), factoryOf<Pular>(n));
        rt.registerKind("convidado" + std::to_string(n), factoryOf<Convidado>(n));
    }
    for (const char* l : {"cartas", "placas", "convidados"}) rt.registerKind(l, factoryOf<LifelineButton>(std::string(l)));
    rt.registerKind("box_tv", factoryOf<BoxTv>());
    rt.registerKind("btn_continuar_respondendo", factoryOf<BtnContinuarRespondendo>());
    rt.registerKind("continuar_20", factoryOf<Continuar20>());
    rt.registerKind("ajuda", factoryOf<Ajuda>());
    rt.registerKind("voltar", factoryOf<Voltar>());
    rt.registerKind("empresarios", factoryOf<Empresarios>());
    rt.registerKind("pensamento", factoryOf<Pensamento>());
    registerPicture(rt, "fundo_loading", "spr_fundo_loading", 100);
    registerPicture(rt, "fundo_jogo", "spr_fundo_jogo", 100);
    registerPicture(rt, "fundo_ajuda", "spr_fundo_ajuda", 100);

    rt.registerScreen("loading", {{"fundo_loading", 0, 0}, {"loading", 0, 0}, {"pula_tela", 806, 400}});
    // The answer boxes come before the controller, whose creation hides those a card removes.
    rt.registerScreen("jogo", {{"fundo_jogo", 0, 0},
                               {"alternativa_box1", 40, 202},
                               {"alternativa_box2", 40, 275},
                               {"alternativa_box3", 40, 344},
                               {"alternativa_box4", 40, 415},
                               {"controll", 0, 0},
                               {"cartas", 528, 8},
                               {"placas", 618, 8},
                               {"convidados", 708, 8},
                               {"pular1", 528, 84},
                               {"pular2", 618, 84},
                               {"pular3", 708, 84},
                               {"parar", 528, 150},
                               {"box_tv", 652, 288}});
    rt.registerScreen("ajuda", {{"fundo_ajuda", 0, 0}, {"ajuda", 0, 0}, {"voltar", 808, 410}});
}

}  // namespace qt
