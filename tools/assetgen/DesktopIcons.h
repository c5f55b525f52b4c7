// The desktop's pictures of the game: the application icon in the sizes of the hicolor theme.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace marrowby::assetgen {

// The sizes the icon theme gets, in pixels (square).
const std::vector<int>& DesktopIconSizes();

// The icon at `size` x `size` pixels as a PNG with transparent corners.
std::vector<uint8_t> DesktopIconPng(int size);

// Writes icons/hicolor/NxN/apps/marrowby.png for every size under `folder`; false (with a
// message on standard error) when a file could not be written.
bool WriteDesktopIcons(const std::filesystem::path& folder);

}  // namespace marrowby::assetgen
