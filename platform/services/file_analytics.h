#pragma once
// Analytics on the desktop: each call is a line in a local log file in the data directory.
#include <string>

#include "platform/services/services.h"

namespace qt {

class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(std::string path) : path_(std::move(path)) {}
    void start(const std::string& trackingId, int dryRun) override;
    void screenView(const std::string& name) override;

private:
    void log(const std::string& line);
    std::string path_;
};

}  // namespace qt
