#pragma once
// The local scoreboard: the best prizes saved on this device, and their reset.
#include <string>

#include "platform/runtime/instance.h"
#include "screens/sliding.h"

namespace qt {

class PlacarLocal : public Instance {
public:
    void create() override;
    void timer(int i) override;
    void draw() override;
};

class ResetarPlacar : public SlidingObject {
public:
    ResetarPlacar() { setSprite("spr_resetar_placar"); }
    void tap() override;
};

// One row of the list: "P° NAME   R$ VALUE".
std::string scoreRow(int position, const std::string& name, double value);

inline constexpr double kRowTop = 135;
inline constexpr double kRowStep = 26;
inline constexpr double kLeftColumn = 20;
inline constexpr double kRightColumn = 410;

}  // namespace qt
