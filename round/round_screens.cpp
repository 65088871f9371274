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

template <class T, class... A>
Runtime::Factory make(A... args) {
    return [=] { return std::make_unique<T>(args...); };
}

}  // namespace

void registerPicture(Runtime& rt, const std::string& kind, const std::string& sprite, int depth) {
    rt.registerKind(kind, [sprite, depth] { return std::make_unique<Picture>(sprite, depth); });
}

void installRound(Runtime& rt) {
    rt.registerKind("inicia", make<Inicia>());
    rt.registerKind("loading", make<Loading>());
    rt.registerKind("pula_tela", make<PulaTela>());
    rt.registerKind("controll", make<Controll>());
    for (int n = 1; n <= 4; ++n) {
        rt.registerKind(answerBoxKind(n), make<AnswerBox>(n));
        rt.registerKind("carta" + std::to_string(n), make<Carta>(n));
        rt.registerKind("box_conv_" + std::to_string(n), make<BoxConv>(n));
    }
    rt.registerKind("parar", make<Parar>());
    for (int n = 1; n <= 3; ++n) {
        rt.registerKind("pular" + std::to_string(n), make<Pular>(n));
        rt.registerKind("convidado" + std::to_string(n), make<Convidado>(n));
    }
    for (const char* l : {"cartas", "placas", "convidados"}) rt.registerKind(l, make<LifelineButton>(std::string(l)));
    rt.registerKind("box_tv", make<BoxTv>());
    rt.registerKind("btn_continuar_respondendo", make<BtnContinuarRespondendo>());
    rt.registerKind("continuar_20", make<Continuar20>());
    rt.registerKind("ajuda", make<Ajuda>());
    rt.registerKind("voltar", make<Voltar>());
    rt.registerKind("empresarios", make<Empresarios>());
    rt.registerKind("pensamento", make<Pensamento>());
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
