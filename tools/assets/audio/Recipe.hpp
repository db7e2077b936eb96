#pragma once

#include "tools/assets/audio/Instrument.hpp"

namespace hv::pipeline {

/// Plays a sound recipe (docs/assets.md) and brings it to the common loudness. `instruments` are the presets by name.
Samples RenderRecipe(Json recipe, const Json& instruments);

/// The root mean square of the loudest tenth of a second.
double Loudness(const Samples& samples);

/// A 16-bit WAV file.
std::string ToWav(const Samples& samples);

}  // namespace hv::pipeline
