// Encoders of the picture formats the game reads besides BMP: JPEG (libjpeg) and GIF (giflib),
// and the PNG reader for the flag sources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Raster.h"

namespace marrowby::assetgen {

// Baseline JPEG of the raster; the same pixels always give the same bytes.
std::vector<uint8_t> EncodeJpeg(const Raster& raster, int quality = 90);

// GIF87a-compatible single-frame GIF; the colours are reduced to at most 256 by popularity, the
// rest mapped to the nearest kept colour.
std::vector<uint8_t> EncodeGif(const Raster& raster);

// 24-bit BMP of the raster.
std::vector<uint8_t> EncodeBmp(const Raster& raster);

// Reads a PNG file into a raster (alpha composed over `background`); nothing when unreadable.
std::optional<Raster> ReadPng(const std::filesystem::path& path, Rgb background,
                              std::string& error);

}  // namespace marrowby::assetgen
