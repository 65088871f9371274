#pragma once
// The four answer boxes: held turns red, a tap asks to confirm, a yes judges the answer.
#include <string>

#include "platform/runtime/instance.h"

namespace qt {

class AnswerBox : public Instance {
public:
    explicit AnswerBox(int number);
    void held() override;
    void tap() override;
    void timer(int i) override;

    void startBlink();

    int number;
    int count = 0;
    std::string respostaCerta;

    enum Timer { kGameOver = 0, kNextRound = 1, kBlinkOff = 2, kBlinkOn = 3, kRestart = 4, kMillion = 6 };

private:
    std::string normalSprite() const;
    std::string selectedSprite() const;
    void blinkStep(bool selected);
};

std::string answerBoxKind(int number);

}  // namespace qt
