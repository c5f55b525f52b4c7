// Writes 16-bit mono PCM WAV files from synthesised samples.
#pragma once

#include <cstdint>
#include <vector>

namespace marrowby::assetgen {

inline constexpr int SoundRate = 22050;  // samples per second

// Samples in -1..1 (clipped) to a complete WAV file.
std::vector<uint8_t> EncodeWav(const std::vector<double>& samples);

}  // namespace marrowby::assetgen
