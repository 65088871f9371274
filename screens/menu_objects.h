#pragma once
// The objects of the main menu and the game-services buttons.
#include "screens/sliding.h"

namespace qt {

class Jogar : public SlidingObject {
public:
    Jogar() { setSprite("spr_jogar"); }
    void tap() override;
};

class BtnPlacarLocal : public SlidingObject {
public:
    BtnPlacarLocal() { setSprite("spr_btn_placar_local"); }
    void tap() override;
};

class Sair : public SlidingObject {
public:
    Sair() { setSprite("spr_sair"); }
    void tap() override;
};

class BtnMenu : public SlidingObject {
public:
    BtnMenu() { setSprite("spr_btn_menu"); }
    void tap() override;
};

// placar and trofeus_conquistas: a game-services view while signed in, else a message.
class ServicesView : public SlidingObject {
public:
    explicit ServicesView(bool leaderboards);
    void tap() override;

private:
    bool leaderboards_;
};

class BtnGoogleServices : public SlidingObject {
public:
    void create() override;
    void tap() override;
};

class Trofeus : public Instance {
public:
    Trofeus() { setSprite("spr_trofeu"); }
    void tap() override;
};

// Signs in without a tap once per start, and loads two leaderboards when the player is reported.
class PlayServices : public Instance {
public:
    void create() override;
    void event(const EventMap& e) override;
};

}  // namespace qt
