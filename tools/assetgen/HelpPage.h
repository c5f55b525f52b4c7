// The player's guide opened by the main menu's "Help" and the quick help's "MORE HELP".
#pragma once

#include <cstdint>
#include <vector>

namespace marrowby::assetgen {

// The page help\help.htm as UTF-8 bytes.
std::vector<uint8_t> HelpPageBytes();

}  // namespace marrowby::assetgen
