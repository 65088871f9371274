#pragma once
#include "platform/runtime/runtime.h"

namespace qt {

// The quiz round's kinds and its screens `loading`, `jogo` and `ajuda`.
void installRound(Runtime& rt);

// An object that only shows its sprite (backgrounds, captions).
void registerPicture(Runtime& rt, const std::string& kind, const std::string& sprite, int depth);

}  // namespace qt
