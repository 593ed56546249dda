#pragma once
// A sound recipe: layers of simple waves and noise, each with its own pitch sweep, envelope and filter,
// summed into one short clip.
#include <string>
#include <vector>

namespace tools {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// One voice of a recipe. Times in seconds from the clip's start, frequencies in hertz.
struct Layer {
    Wave wave = Wave::Sine;
    double start = 0.0;
    double length = 0.1;
    /// Pitch at the start and end of the layer (exponential sweep). Ignored by noise.
    double freq = 440.0;
    double freqEnd = 0.0; // 0: same as freq
    /// When not empty, the layer plays these pitches one after another, each for length / count.
    std::vector<double> steps;
    /// Peak gain 0..1.
    double volume = 0.5;
    /// Rise to the peak, then exponential fall with this time constant (0: hold until the end).
    double attack = 0.005;
    double decay = 0.0;
    /// One-pole low-pass cutoff at the start and end of the layer, hertz (0: no filter).
    double cutoff = 0.0;
    double cutoffEnd = 0.0;
    /// Square duty cycle 0..1.
    double duty = 0.5;
    /// Pitch wobble: depth as a fraction of the pitch, rate in hertz.
    double vibratoDepth = 0.0;
    double vibratoRate = 0.0;
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
};

/// Reads a recipe file ({"sampleRate": 22050, "sounds": [{"name": ..., "layers": [...]}]}).
/// Returns false and fills error (file, sound and field) on bad input.
bool LoadRecipes(const std::string& path, int& sampleRate, std::vector<Recipe>& out, std::string& error);

} // namespace tools
