#pragma once
// The set-up of a game: the mode buttons, the level buttons, the theme check boxes.
#include <string>

#include "screens/sliding.h"

namespace qt {

class ModoClassico : public SlidingObject {
public:
    ModoClassico() { setSprite("spr_modo_classico"); }
    void tap() override;
};

class ModoTempo : public SlidingObject {
public:
    ModoTempo() { setSprite("spr_modo_tempo"); }
    void tap() override;
};

class ModoNiveis : public SlidingObject {
public:
    ModoNiveis() { setSprite("spr_modo_niveis"); }
    void tap() override;
};

// Removes the banner when the mode screen is entered.
class ModosJogo : public Instance {
public:
    void create() override { sv().ads->bannerRemove(); }
};

// The theme screen's controller: the banner removed, the labels and the title drawn.
class Temas : public Instance {
public:
    void create() override { sv().ads->bannerRemove(); }
    void draw() override;
};

class CheckAtivo : public Instance {
public:
    CheckAtivo();
    void tap() override;
    std::string tema;
};

// Creates the eight check boxes in their set-up order beside their labels.
class TemasSetup : public Instance {
public:
    void create() override;
};

class LevelButton : public Instance {
public:
    explicit LevelButton(int level);  // 1 iniciante ... 5 rei
    void create() override;
    void tap() override;
    void draw() override;

    int level;
    int nivelHabilitado = 0;
};

}  // namespace qt
