#pragma once
// The help screen: the businessmen's signs, the guests or the four cards, and the way back.
#include <string>

#include "platform/runtime/instance.h"

namespace qt {

class Ajuda : public Instance {
public:
    Ajuda() { expose("cartaEscolhida", cartaEscolhida); }
    void create() override;
    void draw() override;

    int cartaEscolhida = -1;
};

class Voltar : public Instance {
public:
    Voltar();
    void create() override;
    void step() override;
    void tap() override;

    int liberado = 0;
    double fader = 0;
};

class Empresarios : public Instance {
public:
    Empresarios() { setSprite("spr_empresarios"); }
};

// carta1 (king, removes 0) to carta4 (three, removes 3).
class Carta : public Instance {
public:
    explicit Carta(int number);
    void tap() override;

    int number;
};

// box_conv_1 to box_conv_4: a sign showing an alternative's number.
class BoxConv : public Instance {
public:
    explicit BoxConv(int number);
    void create() override;
    void timer(int i) override;
    void step() override;

    int number;
    int liberaCriacao = 0;
    double fader = 0;
};

class Convidado : public Instance {
public:
    explicit Convidado(int number);
    void create() override;
    void timer(int i) override;
    void step() override;

    int number;
    int liberaMovimentos = 0;
    double startX = 0;

private:
    void showSign(double sx);
};

class Pensamento : public Instance {
public:
    Pensamento() { setSprite("spr_pensamento"); }
    void create() override { animSpeed = 0.1; }
};

// The sign table of the businessmen's help, for the right alternative k (1 to 4).
struct SignStep {
    int frame;
    double x, y;
    int sign;
};
const std::vector<SignStep>& signTable(int k);

// The result text of a picked card.
std::string cardResultText(int value);

}  // namespace qt
