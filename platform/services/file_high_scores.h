#pragma once
// The local high-score list, kept as a JSON file in the data directory and rewritten (atomically)
// at each change. Names are kept exactly as given.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/atomic_file.h"
#include "platform/services/services.h"

namespace qt {

class FileHighScores : public HighScores {
public:
    using DebugSink = std::function<void(const std::string&)>;
    static constexpr int kSize = 10;

    // Loads the list from `directory`/`fileName`; a missing file is an empty list.
    FileHighScores(std::string directory, std::string fileName, DebugSink debug);

    void add(const std::string& name, double value) override;
    std::string name(int position) const override;
    double value(int position) const override;
    void clear() override;

private:
    struct Entry {
        std::string name;
        double value;
    };

    void load();
    void save();
    void say(const std::string& text) const;

    AtomicFile dir_;
    std::string fileName_;
    DebugSink debug_;
    std::vector<Entry> entries_;  // highest value first
    bool writeFailed_ = false;
};

}  // namespace qt
