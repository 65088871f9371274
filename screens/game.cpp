#include "screens/game.h"

#include "bank/cria_jogo.h"
#include "screens/menu.h"

namespace qt {

template <class T>
static Runtime::Factory make() {
    return [] { return std::make_unique<T>(); };
}

void installGame(Runtime& rt) {
    rt.registerKind("cria_jogo", make<CriaJogo>());
    rt.registerScreen(kFirstScreen, {{"cria_jogo", 0, 0}});
    installMenu(rt);
}

std::map<std::string, std::function<Instance*()>> tapTargets(Runtime&) { return {}; }

}  // namespace qt
