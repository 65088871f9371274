#pragma once
// The whole game: every object kind and screen, registered with the runtime.
#include <functional>
#include <map>
#include <string>

#include "platform/runtime/runtime.h"

namespace qt {

inline constexpr const char* kFirstScreen = "inicio";

void installGame(Runtime& rt);

// Tap targets that the headless driver knows by name ("right-answer", "wrong-answer").
std::map<std::string, std::function<Instance*()>> tapTargets(Runtime& rt);

}  // namespace qt
