#pragma once
// Identifiers of the platform's services and the store page: build settings (CMake cache
// variables), compiled into the game's library only.
namespace qt::settings {

#ifndef QT_AD_APP_ID
#error "build settings are defined by the build for the game's library"
#endif

inline constexpr const char* kAdAppId = QT_AD_APP_ID;
inline constexpr const char* kBannerId = QT_BANNER_ID;
inline constexpr const char* kAnalyticsId = QT_ANALYTICS_ID;
inline constexpr const char* kVideoAppId = QT_VIDEO_APP_ID;
inline constexpr const char* kVideoZoneId = QT_VIDEO_ZONE_ID;
inline constexpr const char* kVideoRewardZoneId = QT_VIDEO_V4VC_ID;
inline constexpr const char* kStoreUrl = QT_STORE_URL;
inline constexpr const char* kBoardGeral = QT_BOARD_GERAL;
inline constexpr const char* kBoardTempo = QT_BOARD_TEMPO;
inline constexpr const char* kBoardA = QT_BOARD_A;
inline constexpr const char* kBoardB = QT_BOARD_B;
inline constexpr const char* kAchievementPrefix = QT_ACHIEVEMENT_PREFIX;

}  // namespace qt::settings
