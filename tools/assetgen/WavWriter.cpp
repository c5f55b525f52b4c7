// Writes 16-bit mono PCM WAV files from synthesised samples.
#include "tools/assetgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace marrowby::assetgen {

namespace {

// Chunk tags are written as their raw characters, with no terminator.
void PutText(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Writes the low byte first, as WAV requires; a count of 2 keeps only the low 16 bits.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<double>& samples) {
    constexpr int Channels = 1, Bits = 16;
    // Two bytes per mono sample: one second at SoundRate gives 44100 data bytes and a RIFF size of
    // 36 + 44100.
    uint32_t dataBytes = uint32_t(samples.size()) * Channels * Bits / 8;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    Put(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, Channels, 2);
    Put(out, SoundRate, 4);
    Put(out, SoundRate * Channels * Bits / 8, 4);
    Put(out, Channels * Bits / 8, 2);
    Put(out, Bits, 2);
    PutText(out, "data");
    Put(out, dataBytes, 4);
    for (double sample : samples) {
        // Clamped values are scaled by 32767 and rounded, so -1 becomes -32767 and 1 becomes
        // 32767.
        auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        Put(out, uint16_t(value), 2);
    }
    return out;
}

}  // namespace marrowby::assetgen
