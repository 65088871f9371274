#pragma once
#include "platform/runtime/runtime.h"

namespace qt {

// The main menu: play leads to the mode choice, exit ends the game.
void installMenu(Runtime& rt);

}  // namespace qt
