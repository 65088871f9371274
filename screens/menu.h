#pragma once
#include "platform/runtime/runtime.h"

namespace qt {

// The main menu, the mode, level and theme screens, the local scoreboard and the game-services
// objects; their kinds and layouts.
void installMenu(Runtime& rt);

inline constexpr const char* kRatingQuestion =
    "Gostou do jogo? Então nos avalie no Google.#Assim sempre continuaremos atualizando e melhorando o jogo.";

}  // namespace qt
