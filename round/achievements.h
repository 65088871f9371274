#pragma once
// Achievements are unlocked at 100 percent, and only while the game services say they are
// available.
#include <string>

#include "platform/services/services.h"

namespace qt {

inline void unlock(Services& s, const std::string& achievement) {
    if (s.gameServices->available()) s.gameServices->unlockAchievement(achievement, 100);
}

}  // namespace qt
