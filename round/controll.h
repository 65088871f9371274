#pragma once
// The question screen's controller: coin save, the new question, the countdown, the drawing.
#include <string>

#include "platform/runtime/instance.h"

namespace qt {

class Controll : public Instance {
public:
    Controll();
    void create() override;
    void timer(int i) override;
    void draw() override;

    int liberaToque = 1;
    int cliqueAlt = 0;
    std::string pergunta;

    static constexpr int kCountdown = 3;

private:
    void newQuestion();
};

}  // namespace qt
