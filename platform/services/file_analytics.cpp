#include "platform/services/file_analytics.h"

#include <ctime>
#include <fstream>

namespace qt {

void FileAnalytics::log(const std::string& line) {
    std::ofstream f(path_, std::ios::app);
    if (!f) return;
    std::time_t t = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", std::gmtime(&t));
    f << stamp << ' ' << line << '\n';
}

void FileAnalytics::start(const std::string& trackingId, int dryRun) {
    log("start " + trackingId + " dry_run=" + std::to_string(dryRun));
}

void FileAnalytics::screenView(const std::string& name) { log("screen_view " + name); }

}  // namespace qt
