#include "platform/services/game_random.h"

#include <chrono>

namespace qt {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

GameRandom::GameRandom(bool deterministic) : deterministic_(deterministic) {
    seed(0x51A7A22Aull);
    if (!deterministic_) reseed();
}

void GameRandom::seed(std::uint64_t v) {
    for (auto& w : s_) w = splitmix(v);
}

void GameRandom::reseed() {
    if (deterministic_) return;
    auto t = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::uint64_t mix = t ^ (++counter_ * 0xD1B54A32D192ED03ull) ^ next();
    seed(mix);
}

std::uint64_t GameRandom::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

long long GameRandom::range(long long lo, long long hi) {
    if (hi < lo) std::swap(lo, hi);
    auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    if (span == 0) return static_cast<long long>(next());
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = next();
    while (r >= limit);
    return lo + static_cast<long long>(r % span);
}

}  // namespace qt
