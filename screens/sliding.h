#pragma once
// The entrance that the menu and result screens' buttons share: from the layout's place each
// glides at a constant step to its resting line, and fades in from transparent.
#include <string>
#include <vector>

#include "platform/runtime/instance.h"

namespace qt {

struct Slide {
    std::string screen;  // empty: any screen
    int direction;       // +1 right, -1 left
    double bound;
    double step;
};

struct Entrance {
    std::vector<Slide> slides;
    double fadeStep;
};

// The entrance of an object kind; null for a kind without one.
const Entrance* entranceOf(const std::string& kind);

// One frame of an entrance: the slide of the screen, then the opacity, then the fade.
void entranceFrame(const Entrance& e, const std::string& screen, double& x, double& alpha, double& fader);

// An object with an entrance (its kind's row of the table).
class SlidingObject : public Instance {
public:
    SlidingObject() { expose("fader", fader); }
    void create() override { fader = 0; }
    void step() override;

    double fader = 0;
};

}  // namespace qt
