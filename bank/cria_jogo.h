#pragma once
// The start-up object: prepares the services and the save file, then hands over to the menu.
#include "platform/runtime/instance.h"

namespace qt {

class CriaJogo : public Instance {
public:
    void create() override;
    void draw() override;
};

inline constexpr const char* kWaitText = "Estamos criando as perguntas... #        Por favor aguarde";

}  // namespace qt
