#include "screens/placar_local.h"

#include "platform/runtime/runtime.h"

namespace qt {

std::string scoreRow(int position, const std::string& name, double value) {
    return std::to_string(position) + "° " + name + "   R$ " + formatNumber(value);
}

void PlacarLocal::create() {
    sv().ads->interstitialLoad();
    arm(0, 75);
}

void PlacarLocal::timer(int i) {
    if (i == 0) sv().ads->interstitialShow();
}

void PlacarLocal::draw() {
    auto& r = rt();
    auto& list = *sv().highScores;
    r.setFont("font_pergunta");
    r.setColor({253, 209, 9});
    r.drawText(115, 50, "Placar Local. Melhores premiações:");
    r.setFont("font_alternativa");
    r.setColor({255, 255, 255});
    if (list.value(1) == 0) {
        r.drawText(115, kRowTop, "Nenhuma pontuação encontrada.");
        return;
    }
    for (int p = 1; p <= 10; ++p) {
        double v = list.value(p);
        if (v == 0) continue;
        double x = p <= 5 ? kLeftColumn : kRightColumn;
        double y = kRowTop + kRowStep * ((p - 1) % 5);
        r.drawText(x, y, scoreRow(p, list.name(p), v));
    }
}

void ResetarPlacar::tap() {
    if (sv().dialogs->question("Deseja mesmo apagar todos as premiações do placar local?") != 0)
        sv().highScores->clear();
}

}  // namespace qt
