#pragma once
// Sounds through SDL_mixer, loaded from the embedded WAV files; with no audio device the game
// plays on in silence.
#include <map>
#include <string>

#include "platform/services/services.h"

struct Mix_Chunk;

namespace qt {

class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;
    void play(const std::string& sound, int priority) override;
    void stopAll() override;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace qt
