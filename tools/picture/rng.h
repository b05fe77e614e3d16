#pragma once

#include <QString>

#include <cstdint>

namespace databuilder::picture {

// A small deterministic generator (splitmix64): the same seed paints the same picture on every
// machine, which std::uniform_*_distribution does not promise.
class Rng final
{
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double low, double high) { return low + (high - low) * unit(); }
    // In [0, n).
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(double p) { return unit() < p; }
    // Roughly normal, mean 0, deviation 1: enough for jitter.
    double gauss() { return (unit() + unit() + unit() + unit() - 2.0) * 1.732; }

private:
    std::uint64_t m_state;
};

// FNV-1a over the UTF-16 units: a stable seed for a name.
inline std::uint64_t seedOf(const QString &text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace databuilder::picture
