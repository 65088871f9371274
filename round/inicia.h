#pragma once
// The new-game reset: placed on the menu, so that every game starts from it.
#include "platform/runtime/instance.h"

namespace qt {

class Inicia : public Instance {
public:
    void create() override;
};

}  // namespace qt
