// The command line of vidmode: which display mode to set, or whether to list the modes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vidmode {

struct ModeRequest {
    bool Empty = false;     // nothing but blanks after the program name: show the usage
    bool ListModes = false; // "/D": show the mode list and change nothing
    int32_t Width = 0;      // "/W"; 0 = not given
    int32_t Height = 0;     // "/H"; 0 = not given
    int32_t Depth = 0;      // "/B"; 0 = not given
};

// Joins the arguments after the program name with single blanks, as one command line.
std::string JoinArguments(const std::vector<std::string>& arguments);

// Parses the rest of the command line. Switches and letters are case-insensitive.
ModeRequest ParseModeRequest(std::string restOfLine);

}  // namespace vidmode
