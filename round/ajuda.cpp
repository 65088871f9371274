#include "round/ajuda.h"

#include <vector>

#include "platform/runtime/runtime.h"
#include "round/achievements.h"
#include "round/global_state.h"

namespace qt {
namespace {

int rightAlternative(const GlobalState& g) {
    double k = g.gResposta.number();
    return (k == 1 || k == 2 || k == 3 || k == 4) ? static_cast<int>(k) : 0;
}

std::string signKind(int n) { return "box_conv_" + std::to_string(n); }

}  // namespace

const std::vector<SignStep>& signTable(int k) {
    // Release frame, place when k is 1, place otherwise, and the sign for each k.
    struct Row {
        int frame;
        double x1, y1, x, y;
        int n[4];
    };
    static const Row rows[16] = {
        {1, 312, 24, 126, 24, {1, 1, 2, 1}},    {10, 123, 225, 123, 225, {1, 2, 3, 4}},
        {20, 126, 24, 312, 24, {2, 2, 3, 4}},   {30, 36, 24, 36, 24, {1, 2, 3, 4}},
        {40, 315, 225, 315, 225, {1, 2, 3, 4}}, {50, 507, 24, 507, 24, {2, 2, 3, 4}},
        {60, 606, 24, 606, 24, {4, 4, 1, 1}},   {70, 696, 225, 696, 225, {1, 2, 3, 4}},
        {80, 220, 225, 220, 225, {1, 2, 4, 1}}, {90, 36, 225, 36, 225, {2, 1, 3, 4}},
        {100, 702, 24, 702, 24, {1, 2, 3, 4}},  {110, 414, 24, 414, 24, {1, 3, 4, 2}},
        {120, 411, 225, 411, 225, {4, 3, 4, 3}}, {130, 216, 24, 216, 24, {1, 2, 3, 4}},
        {140, 597, 225, 597, 225, {3, 1, 2, 3}}, {150, 500, 225, 500, 225, {1, 1, 2, 4}},
    };
    static const std::vector<SignStep> empty;
    static std::vector<SignStep> tables[4];
    if (k < 1 || k > 4) return empty;
    auto& t = tables[k - 1];
    if (t.empty())
        for (auto& r : rows)
            t.push_back({r.frame, k == 1 ? r.x1 : r.x, k == 1 ? r.y1 : r.y, r.n[k - 1]});
    return t;
}

std::string cardResultText(int value) {
    switch (value) {
        case 0: return "Você não eliminou nenhuma resposta";
        case 1: return "Você eliminou 1 resposta errada";
        case 2: return "Você eliminou 2 respostas erradas";
        case 3: return "Você eliminou 3 respostas erradas";
        default: return "";
    }
}

void Ajuda::create() {
    auto& g = state(*this);
    cartaEscolhida = -1;
    if (g.gAjuda == "placas") {
        rt().create("empresarios", 408, 200);
        for (auto& st : signTable(rightAlternative(g))) {
            Instance* sign = rt().create(signKind(st.sign), st.x, st.y);
            if (sign) sign->arm(1, st.frame);
        }
    } else if (g.gAjuda == "convidados") {
        rt().create("convidado1", 99, 189);
        rt().create("convidado2", 318, 192);
        rt().create("convidado3", 600, 195);
    } else if (g.gAjuda == "cartas") {
        g.gCartaEscolhida = -1;
        std::vector<std::string> order = {"carta1", "carta2", "carta3", "carta4"};
        sv().random->reseed();
        sv().random->shuffle(order);
        const double xs[4] = {32, 220, 410, 600};
        for (int i = 0; i < 4; ++i) rt().create(order[static_cast<std::size_t>(i)], xs[i], 250);
    }
}

void Ajuda::draw() {
    if (cartaEscolhida <= -1) return;
    rt().setFont("font_pergunta");
    rt().setColor({255, 255, 255});
    rt().drawText(32, 180, cardResultText(cartaEscolhida));
}

Voltar::Voltar() {
    setSprite("spr_voltar");
    expose("liberado", liberado);
    expose("fader", fader);
}

void Voltar::create() {
    liberado = 0;
    fader = 0;
    if (state(*this).gAjuda != "cartas") liberado = 1;
}

void Voltar::step() {
    if (liberado != 1) return;
    if (x > 588) x -= 20;
    alpha = fader;
    if (fader < 1) fader += 0.07;
}

void Voltar::tap() { rt().gotoScreen("jogo"); }

Carta::Carta(int n) : number(n) {
    static const char* backs[4] = {"spr_carta_azul", "spr_carta_azul2", "spr_carta_azul3", "spr_carta_azul4"};
    setSprite(backs[n - 1]);
}

void Carta::tap() {
    auto& g = state(*this);
    if (g.gCartaEscolhida != -1) return;
    static const char* faces[4] = {"card_k", "card_a", "card_2", "card_3"};
    setSprite(faces[number - 1]);
    int value = number - 1;
    g.gCartaEscolhida = value;
    if (auto* a = rt().first<Ajuda>("ajuda")) a->cartaEscolhida = value;
    if (number == 1) unlock(sv(), "conquistaCartaRei");
    if (number == 4) unlock(sv(), "conquistaCartaTres");
    for (Instance* v : rt().instancesOf("voltar")) static_cast<Voltar*>(v)->liberado = 1;
}

BoxConv::BoxConv(int n) : number(n) {
    setSprite("spr_box_conv_" + std::to_string(n));
    expose("liberaCriacao", liberaCriacao);
    expose("fader", fader);
}

void BoxConv::create() {
    fader = 0;
    liberaCriacao = 0;
    if (state(*this).gAjuda == "convidados") {
        setSprite("spr_box_conv_" + std::to_string(number) + "_big");
        liberaCriacao = 1;
    }
}

void BoxConv::timer(int i) {
    if (i == 1) liberaCriacao = 1;
}

void BoxConv::step() {
    alpha = fader;
    if (liberaCriacao == 1 && fader < 1) {
        fader += 0.09;
        x += state(*this).gAjuda == "convidados" ? 9 : 5;
    }
}

Convidado::Convidado(int n) : number(n) {
    setSprite("spr_convidado" + std::to_string(n));
    expose("liberaMovimentos", liberaMovimentos);
}

void Convidado::create() {
    startX = x;
    switch (number) {
        case 1:
            arm(0, 1);
            animSpeed = 0;
            break;
        case 2:
            animSpeed = 0;
            arm(0, 150);
            break;
        default:
            liberaMovimentos = 0;
            arm(0, 300);
            break;
    }
}

void Convidado::showSign(double sx) {
    int k = rightAlternative(state(*this));
    if (k) rt().create(signKind(k), sx, 60);
    animSpeed = 0;
}

void Convidado::timer(int i) {
    auto bubbles = [this] { return rt().instancesOf("pensamento"); };
    auto idea = [&] {
        for (Instance* b : bubbles()) {
            b->setSprite("spr_pensamento_ideia");
            b->animSpeed = 0.1;
        }
    };
    auto destroyBubbles = [&] {
        for (Instance* b : bubbles()) b->destroy();
    };
    if (number == 1) {
        if (i == 0) {
            rt().create("pensamento", x + 89, 54);
            arm(1, 45);
        } else if (i == 1) {
            idea();
            animSpeed = 0.1;
            arm(2, 85);
        } else if (i == 2) {
            destroyBubbles();
            arm(3, 1);
        } else if (i == 3) {
            showSign(x - 40);
        }
    } else if (number == 2) {
        if (i == 0) {
            animSpeed = 0.05;
            rt().create("pensamento", x + 105, 54);
            arm(1, 80);
        } else if (i == 1) {
            idea();
            animSpeed = 0;
            arm(2, 40);
        } else if (i == 2) {
            destroyBubbles();
            arm(3, 1);
        } else if (i == 3) {
            showSign(x - 10);
        }
    } else {
        if (i == 0) {
            liberaMovimentos = 1;
            hspeed = 2.5;
            rt().create("pensamento", x + 105, 54);
            arm(1, 90);
        } else if (i == 1) {
            liberaMovimentos = 0;
            hspeed = 0;
            idea();
            arm(2, 35);
        } else if (i == 2) {
            destroyBubbles();
            showSign(x - 20);
        }
    }
}

void Convidado::step() {
    if (number != 3 || liberaMovimentos != 1) return;
    if (x >= startX + 40) hspeed = -hspeed;
    else if (x <= startX - 40) hspeed = -hspeed;
    for (Instance* b : rt().instancesOf("pensamento")) b->x = x + 100;
}

}  // namespace qt
