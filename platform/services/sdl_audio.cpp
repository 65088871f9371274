#include "platform/services/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/runtime/assets.h"

namespace qt {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
    Mix_AllocateChannels(8);
    ok_ = true;
}

SdlAudio::~SdlAudio() {
    if (!ok_) return;
    Mix_HaltChannel(-1);
    for (auto& [n, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
}

void SdlAudio::play(const std::string& sound, int) {
    if (!ok_) return;
    auto it = chunks_.find(sound);
    if (it == chunks_.end()) {
        auto data = embeddedAsset("sounds/" + sound + ".wav");
        Mix_Chunk* c = nullptr;
        if (!data.empty()) c = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
        it = chunks_.emplace(sound, c).first;
    }
    if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

void SdlAudio::stopAll() {
    if (ok_) Mix_HaltChannel(-1);
}

}  // namespace qt
