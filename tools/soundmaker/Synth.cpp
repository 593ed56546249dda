/*
 * Renders a recipe by adding its layers into one growing buffer, then limiting the peak of the
 * sum. For each sample, RenderLayer works out the pitch, advances the phase, takes a value from
 * Oscillator, optionally filters it and scales it by Envelope. One noise generator runs through
 * the layers in order, so adding or moving a noise layer changes the noise in those after it.
 */
#include "tools/soundmaker/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tools {

namespace {

// Only the fraction of phase counts: the triangle gives -1 at 0, 1 at 0.5 and 0 at 0.75. Noise
// ignores phase and advances the generator.
double Oscillator(Wave wave, double phase, double duty, std::minstd_rand& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * p);
    case Wave::Square:
        return p < duty ? 1.0 : -1.0;
    case Wave::Triangle:
        return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Wave::Saw:
        return 2.0 * p - 1.0;
    case Wave::Noise:
        return std::uniform_real_distribution<double>(-1.0, 1.0)(noise);
    }
    return 0.0;
}

double Envelope(const Layer& l, double t) {
    if (t < l.attack) return t / l.attack;
    double gain = l.decay > 0.0 ? std::exp(-(t - l.attack) / l.decay) : 1.0;
    // A short fade at the very end keeps the cut from clicking.
    const double tail = std::min(0.004, l.length * 0.1);
    // A 0.1 s layer fades over 4 ms, a 0.02 s layer over 2 ms.
    if (t > l.length - tail) gain *= std::max(0.0, (l.length - t) / tail);
    return gain;
}

void RenderLayer(const Layer& l, int sampleRate, std::minstd_rand& noise, std::vector<float>& out) {
    const size_t first = static_cast<size_t>(l.start * sampleRate);
    const size_t count = static_cast<size_t>(l.length * sampleRate);
    // Only ever grows, so a shorter later layer cannot cut off an earlier one.
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    const double endFreq = l.freqEnd > 0.0 ? l.freqEnd : l.freq;
    double phase = 0.0;
    double filtered = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double u = l.length > 0.0 ? t / l.length : 0.0;
        // Equal times give equal pitch ratios: 440 to 880 passes 622 Hz halfway.
        double freq = l.freq * std::pow(endFreq / l.freq, u);
        // Steps replace the sweep; min keeps the index valid should u round up to 1.
        if (!l.steps.empty())
            freq = l.steps[std::min(l.steps.size() - 1, static_cast<size_t>(u * l.steps.size()))];
        if (l.vibratoDepth > 0.0)
            freq *= 1.0 + l.vibratoDepth * std::sin(2.0 * std::numbers::pi * l.vibratoRate * t);
        // Accumulating phase keeps the wave continuous while the pitch changes.
        phase += freq / sampleRate;
        double sample = Oscillator(l.wave, phase, l.duty, noise);
        if (l.cutoff > 0.0) {
            const double cutoffEnd = l.cutoffEnd > 0.0 ? l.cutoffEnd : l.cutoff;
            const double cutoff = l.cutoff * std::pow(cutoffEnd / l.cutoff, u);
            const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate);
            filtered += a * (sample - filtered);
            sample = filtered;
        }
        out[first + i] += static_cast<float>(sample * l.volume * Envelope(l, t));
    }
}

} // namespace

std::vector<float> Render(const Recipe& recipe, int sampleRate, uint32_t seed) {
    std::vector<float> out;
    std::minstd_rand noise(seed);
    for (const Layer& layer : recipe.layers)
        RenderLayer(layer, sampleRate, noise, out);
    float peak = 0.0f;
    for (float s : out)
        peak = std::max(peak, std::abs(s));
    // Quieter clips keep their level; a peak of 1.9 halves every sample.
    if (peak > 0.95f)
        for (float& s : out)
            s *= 0.95f / peak;
    return out;
}

} // namespace tools
