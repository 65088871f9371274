#pragma once
// The result screen: the prize won, the achievements it earns, the level completed, and the
// ways on (continue after the million, a paid continue, back to the menu).
#include "platform/runtime/instance.h"
#include "screens/sliding.h"

namespace qt {

class GameOver : public Instance {
public:
    void create() override;
    void timer(int i) override;
    void draw() override;

    static constexpr int kAdTimer = 1;
    static constexpr int kLevelMessage = 2;
};

// Saves the ended game's score to the local list and, signed in, to the mode's leaderboard.
class SalvarPontuacao : public SlidingObject {
public:
    SalvarPontuacao() { setSprite("spr_salvar_pontuacao"); }
    void tap() override;
};

// The level code's key in "Niveis" ("1" to "5"), or empty for a mode that is no level.
std::string levelKey(const std::string& modo);

inline constexpr const char* kLevelDoneText =
    "Parabéns! Nível completado com sucesso. Será que você consegue passar o próximo nível?";
inline constexpr const char* kReiDoneText =
    "Você é uma das poucas pessoas que conseguiram completar o nível Zev uz Uvevav. Parabéns!";

}  // namespace qt
