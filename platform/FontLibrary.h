// Finds font files (the free fonts' files where their package puts them, else through fontconfig;
// the Windows family names the game uses mapped to their metric-compatible free fonts) and keeps
// the opened fonts.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/Font.h"

namespace marrowby {

// The fontconfig family a Windows font name maps to ("ARIAL" -> "Liberation Sans").
std::string FontFamilyFor(const std::string& windowsName);
// The font file for a Windows font name and style: the free font's file where its package puts
// it, else the one fontconfig chooses; empty when none is found.
std::string FontFileFor(const std::string& windowsName, bool bold, bool italic);
// The file fontconfig chooses for a family and style; empty when none is found (or when
// fontconfig itself is missing).
std::string FontconfigFileFor(const std::string& family, bool bold, bool italic);
// The opened font for a description, or null when no font file could be opened. Opened fonts are
// kept for the rest of the run.
TTF_Font* OpenFont(const Font& font);
// Starts loading the text library and opening these fonts on another thread, so that it runs
// while the program does other things (the window opens); the first font asked for waits for it.
void OpenFontsAhead(std::vector<Font> fonts);

}  // namespace marrowby
