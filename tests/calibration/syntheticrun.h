#pragma once
// Synthetic chamber runs for the calibration report's tests and benchmark: set points held for a
// number of samples, with a deterministic noise and a drift per sample.

#include <QList>

#include <cstdint>

namespace SyntheticRun {

struct Segment
{
    double level = 0.0;
    int samples = 0;
};

struct Series
{
    QList<double> times, values;
};

// Uniform noise in [-amplitude, amplitude] from a fixed seed: the same run every time.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    double Next(double amplitude)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return amplitude * (double(m_state >> 8) / double(1u << 24) * 2.0 - 1.0);
    }

private:
    std::uint32_t m_state;
};

inline Series Make(double start, double interval, const QList<Segment>& segments, double noise = 0.0,
                   double driftPerSample = 0.0, std::uint32_t seed = 1)
{
    Series run;
    Noise random(seed);
    int i = 0;
    for (const Segment& segment : segments) {
        for (int k = 0; k < segment.samples; ++k, ++i) {
            run.times.append(start + i * interval);
            run.values.append(segment.level + i * driftPerSample + (noise > 0.0 ? random.Next(noise) : 0.0));
        }
    }
    return run;
}

// A ramp that never holds still: each sample 5 apart from the last.
inline QList<Segment> Ramp(double from, int samples)
{
    QList<Segment> ramp;
    for (int i = 0; i < samples; ++i)
        ramp.append({from + 5.0 * i, 1});
    return ramp;
}

} // namespace SyntheticRun
