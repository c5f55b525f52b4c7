// The unit picture cache: each catalog entry's picture is read from its file once.
#include "game/shell/UnitPictures.h"

#include <map>
#include <memory>

#include "game/shell/TheGame.h"
#include "platform/Form.h"

namespace marrowby {

namespace {

struct CachedPicture {
    Bitmap picture;
    // A failed load stays cached with found false, so a missing file is not read again.
    bool found = false;
};

std::map<int, CachedPicture>& PictureCache() {
    static std::map<int, CachedPicture> cache;
    return cache;
}

std::map<std::string, Bitmap>& PathCache() {
    static std::map<std::string, Bitmap> cache;
    return cache;
}

// Index 0 holds the placeholder.
const CachedPicture& CachedUnitPicture(int id) {
    // try_emplace inserts only on the first request for an id. std::map keeps element addresses
    // through later insertions, so returned references stay valid until ForgetUnitPictures.
    auto [place, added] = PictureCache().try_emplace(id);
    if (added) {
        std::string path = id == 0 ? std::string(BlankUnitPicture) : UnitPicturePath(id);
        place->second.found = !path.empty() && place->second.picture.LoadFromFile(path);
    }
    return place->second;
}

}  // namespace

std::string UnitPicturePath(int id) {
    if (!IsCatalogId(id)) return {};
    const CatalogRec& entry = Game().Entry(id);
    if (entry.PictureFile.Empty()) return {};
    std::string path = "\\SLI\\ROB\\";
    if (!entry.PictureFolder.Empty()) path += entry.PictureFolder.Str() + "\\";
    return path + entry.PictureFile.Str() + ".bin";
}

bool HasUnitPicture(int id) {
    // Id 0 is left out because its cache slot holds the placeholder, not an entry's own picture.
    return id != 0 && CachedUnitPicture(id).found;
}

const Bitmap& UnitPicture(int id) {
    const CachedPicture& own = CachedUnitPicture(id);
    if (own.found) return own.picture;
    // When the placeholder is missing as well, its empty bitmap is returned.
    return CachedUnitPicture(0).picture;
}

const Bitmap& KeptPicture(const std::string& path) {
    auto [place, added] = PathCache().try_emplace(path);
    if (added) place->second.LoadFromFile(path);
    return place->second;
}

const Bitmap& KeptTransparentPicture(const std::string& path, std::optional<Color> clear) {
    // The "|transparent" suffix keeps this copy apart from a plain KeptPicture of the same path; a
    // bitmap that is still empty is read again on each call.
    Bitmap& picture = PathCache()[path + "|transparent"];
    if (picture.Empty() && picture.LoadFromFile(path)) {
        picture.Transparent = true;
        if (clear) picture.SetTransparentColor(*clear);
    }
    return picture;
}

const Bitmap& KeptBackground(Form& screen, const std::string& path) {
    const Bitmap& picture = KeptPicture(path);
    screen.GiveBackWhenHidden(picture);
    return picture;
}

void ForgetUnitPictures() {
    // Every reference handed out earlier then points at a destroyed bitmap, so callers must fetch
    // their pictures again.
    PictureCache().clear();
    PathCache().clear();
}

void DrawPictureCentred(Canvas& canvas, const Rect& cell, const Bitmap& picture,
                        int halfFromWidth) {
    if (picture.Empty()) return;
    // With a threshold of 56, a picture 60 wide is drawn 30 wide; in a cell 53 wide that puts it
    // at cell.Left + (53 - 30) / 2 = cell.Left + 11.
    bool half = picture.Width() >= halfFromWidth;
    int width = half ? picture.Width() / 2 : picture.Width();
    int height = half ? picture.Height() / 2 : picture.Height();
    int x = cell.Left + (cell.Width() - width) / 2;
    int y = cell.Top + (cell.Height() - height) / 2;
    // A picture larger than its square stays inside it.
    Rect oldClip = canvas.ClipRect();
    Point origin = canvas.Origin();
    // The clip is set in device coordinates, so the cell is shifted by the canvas origin;
    // intersecting it with the old clip means the clip can never grow. The old clip is put back
    // afterwards.
    canvas.SetClipRect(cell.Offset(origin.X, origin.Y).Intersect(oldClip));
    if (half)
        canvas.StretchDraw(Rect::FromSize(x, y, width, height), picture);
    else
        canvas.Draw(x, y, picture);
    canvas.SetClipRect(oldClip);
}

void DrawUnitPictureCentred(Canvas& canvas, const Rect& cell, int id, int halfFromWidth) {
    DrawPictureCentred(canvas, cell, UnitPicture(id), halfFromWidth);
}

}  // namespace marrowby
