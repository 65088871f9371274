#pragma once
// The prize screen: the amount at stake, an interstitial every few rounds, then the question.
#include "platform/runtime/instance.h"

namespace qt {

class Loading : public Instance {
public:
    void create() override;
    void timer(int i) override;
    void draw() override;

    static constexpr int kLeaveTimer = 0;
    static constexpr int kAdTimer = 1;
};

// The skip button of the prize screen: held back on the rounds with an interstitial.
class PulaTela : public Instance {
public:
    PulaTela();
    void create() override;
    void timer(int i) override;
    void step() override;
    void tap() override;

    int liberaBotao = 1;
};

// Rounds on which the prize screen loads an interstitial (and holds its skip button back).
inline bool interstitialRound(long long round) { return round == 1 || round % 4 == 0; }

}  // namespace qt
