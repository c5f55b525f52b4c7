// Pictures loaded once and kept: unit pictures by catalog id (and the file an entry's picture
// lives in), the screens' shared pictures by path, and drawing a picture centred in a square.
#pragma once

#include <optional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

namespace marrowby {

class Form;

// The placeholder shown for a unit whose picture file is missing.
inline constexpr const char* BlankUnitPicture = "\\SLI\\ROB\\BLANK.bin";

// "\SLI\ROB\" + folder + "\" + file + ".bin" of a catalog entry (no folder part for small arms).
std::string UnitPicturePath(int id);
// Whether the entry's own picture file exists and could be read.
bool HasUnitPicture(int id);
// The entry's picture, or the blank placeholder when its file is missing; an empty bitmap when
// even the placeholder is missing. Loaded once and kept.
const Bitmap& UnitPicture(int id);
// Any picture of the game folder by its path, loaded once and kept; empty when missing.
const Bitmap& KeptPicture(const std::string& path);
// The same, drawn transparently: without `clear`, its bottom-left pixel's colour is the
// transparent one.
const Bitmap& KeptTransparentPicture(const std::string& path,
                                     std::optional<Color> clear = std::nullopt);
// A kept picture that `screen` shows as its background: the screen gives back its pixels
// while hidden, and they are read again when next drawn.
const Bitmap& KeptBackground(Form& screen, const std::string& path);
// Forgets the loaded pictures (the game folder changed).
void ForgetUnitPictures();

// The unit's picture centred in `cell`; a picture at least `halfFromWidth` pixels wide is drawn
// at half size.
void DrawUnitPictureCentred(Canvas& canvas, const Rect& cell, int id, int halfFromWidth);
// Any picture centred in `cell`, at half size from `halfFromWidth` pixels on.
void DrawPictureCentred(Canvas& canvas, const Rect& cell, const Bitmap& picture, int halfFromWidth);

}  // namespace marrowby
