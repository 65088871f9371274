#pragma once
// The game's one random generator (xoshiro256**). Reseeding mixes a high-resolution clock with a
// counter, so two reseeds in a row never repeat a draw; a deterministic generator (headless runs)
// ignores reseeds and keeps its seeded stream.
#include <array>
#include <cstdint>

#include "platform/services/services.h"

namespace qt {

class GameRandom : public Random {
public:
    explicit GameRandom(bool deterministic = false);
    void reseed() override;
    void seed(std::uint64_t s) override;
    long long range(long long lo, long long hi) override;
    std::uint64_t next();

private:
    std::array<std::uint64_t, 4> s_{};
    std::uint64_t counter_ = 0;
    bool deterministic_;
};

}  // namespace qt
