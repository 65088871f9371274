#pragma once
// The buttons of the question screen: stop, the three skips, the three lifelines, the video box.
#include <string>

#include "platform/runtime/instance.h"

namespace qt {

class Parar : public Instance {
public:
    Parar() { setSprite("spr_parar"); }
    void tap() override;
    void timer(int i) override;
};

// pular1 is the paid skip; pular2 and pular3 the free ones.
class Pular : public Instance {
public:
    explicit Pular(int number);
    void tap() override;

    int number;
};

// cartas, placas and convidados: paid help on the current question, shown on `ajuda`.
class LifelineButton : public Instance {
public:
    explicit LifelineButton(std::string kind);
    void tap() override;
    void timer(int i) override;

private:
    std::string code_;
};

class BoxTv : public Instance {
public:
    BoxTv() { setSprite("spr_box_tv"); }
    void tap() override;
    void timer(int i) override;
    void event(const EventMap& e) override;

    static constexpr int kVideoCheck = 0;
    static constexpr int kCoinSave = 1;
};

// The video offer: every box_tv of the screen checks for a video at the next frame.
void offerVideo(Instance& from);

// The question that a button which costs coins asks when the player has too few.
inline constexpr const char* kVideoQuestion = "Moedas insuficientes! Quer assistir um vídeo para ganhar 5 moedas?";
inline constexpr const char* kVideoQuestionMore =
    "Moedas insuficientes! Quer assistir um vídeo para ganhar mais 5 moedas?";

class BtnContinuarRespondendo : public Instance {
public:
    BtnContinuarRespondendo() { setSprite("spr_btn_continuar_respondendo"); }
    void tap() override;
};

class Continuar20 : public Instance {
public:
    Continuar20() { setSprite("spr_continuar_20"); }
    void tap() override;
};

}  // namespace qt
