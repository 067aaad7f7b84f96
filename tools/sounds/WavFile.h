#pragma once
// 16-bit mono PCM WAV at the synthesis rate.
#include <filesystem>
#include <string>

#include "tools/sounds/Synth.h"

namespace sounds {

// The file's bytes; samples are clamped to -1..1.
std::string encodeWav(const Samples& samples);
bool writeWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace sounds
