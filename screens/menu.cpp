#include "screens/menu.h"

namespace qt {
namespace {

class Jogar : public Instance {
public:
    Jogar() { setSprite("spr_jogar"); }
    void tap() override {
        if (rt().screen() == "menu" && rt().hasScreen("modos")) rt().gotoScreen("modos");
    }
};

class Sair : public Instance {
public:
    Sair() { setSprite("spr_sair"); }
    void tap() override { sv().device->endGame(); }
};

class MenuFundo : public Instance {
public:
    MenuFundo() {
        setSprite("spr_fundo_menu");
        depth = 100;
    }
};

}  // namespace

void installMenu(Runtime& rt) {
    rt.registerKind("menu_fundo", [] { return std::make_unique<MenuFundo>(); });
    rt.registerKind("jogar", [] { return std::make_unique<Jogar>(); });
    rt.registerKind("sair", [] { return std::make_unique<Sair>(); });
    // The new-game reset runs at every entry of the menu, before any mode choice.
    rt.registerScreen("menu", {{"menu_fundo", 0, 0}, {"inicia", 0, 0}, {"jogar", 300, 200}, {"sair", 300, 330}});
}

}  // namespace qt
