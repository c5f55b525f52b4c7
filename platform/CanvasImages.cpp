// Canvas pictures: Draw with a transparent colour, StretchDraw and CopyRect.
#include <algorithm>
#include <vector>

#include "platform/Canvas.h"

namespace marrowby {

namespace {
// `count` picture pixels onto a canvas row. Pixels with alpha 0 are skipped when transparency
// is honoured, and so are pixels of the transparent colour when `keyed`; the rest are drawn
// opaque. Written as selects, so that the compiler can copy several pixels at a time.
void CopyRow(uint32_t* row, const uint32_t* source, int count, bool honourTransparency, bool keyed,
             uint32_t key) {
    if (!honourTransparency) {
        for (int x = 0; x < count; ++x) row[x] = source[x] | 0xFF000000u;
    } else if (!keyed) {
        for (int x = 0; x < count; ++x) {
            const uint32_t pixel = source[x];
            row[x] = (pixel >> 24) != 0 ? pixel | 0xFF000000u : row[x];
        }
    } else {
        for (int x = 0; x < count; ++x) {
            const uint32_t pixel = source[x];
            const bool skipped = (pixel >> 24) == 0 || (pixel & 0x00FFFFFFu) == key;
            row[x] = skipped ? row[x] : pixel | 0xFF000000u;
        }
    }
}
}  // namespace

// Nearest-neighbour copy of `source` (picture pixels) into `dest` (canvas coordinates).
void Canvas::CopyPicture(const Rect& dest, const Bitmap& picture, const Rect& source,
                         bool honourTransparency) {
    if (dest.Empty() || source.Empty()) return;
    const bool keyed = honourTransparency && picture.Transparent;
    const uint32_t key = picture.TransparentColor().ToPixel() & 0x00FFFFFFu;
    const Rect area = dest.Offset(origin_.X, origin_.Y);
    const Rect visible = area.Intersect(clip_);
    if (visible.Empty()) return;
    const Rect pictureBounds = picture.Bounds();
    const bool unscaled = area.Width() == source.Width() && area.Height() == source.Height();
    // The picture column of each canvas column; unscaled drawing needs none.
    std::vector<int> columns;
    if (!unscaled) {
        columns.resize(size_t(visible.Width()));
        for (int bx = visible.Left; bx < visible.Right; ++bx)
            columns[size_t(bx - visible.Left)] =
                source.Left +
                static_cast<int>(int64_t(bx - area.Left) * source.Width() / area.Width());
    }
    // Unscaled, the canvas columns whose picture column lies inside the picture.
    const int shift = source.Left - area.Left;
    const int left = std::max(visible.Left, pictureBounds.Left - shift);
    const int right = std::min(visible.Right, pictureBounds.Right - shift);
    for (int by = visible.Top; by < visible.Bottom; ++by) {
        const int sy = unscaled ? source.Top + (by - area.Top)
                                : source.Top + static_cast<int>(int64_t(by - area.Top) *
                                                                source.Height() / area.Height());
        if (sy < pictureBounds.Top || sy >= pictureBounds.Bottom) continue;
        const uint32_t* sourceRow = picture.Row(sy);
        uint32_t* row = target_.Row(by);
        if (unscaled) {
            if (left < right)
                CopyRow(row + left, sourceRow + left + shift, right - left, honourTransparency,
                        keyed, key);
            continue;
        }
        for (int bx = visible.Left; bx < visible.Right; ++bx) {
            const int sx = columns[size_t(bx - visible.Left)];
            if (sx < pictureBounds.Left || sx >= pictureBounds.Right) continue;
            CopyRow(row + bx, sourceRow + sx, 1, honourTransparency, keyed, key);
        }
    }
}

void Canvas::Draw(int x, int y, const Bitmap& picture) {
    CopyPicture(Rect::FromSize(x, y, picture.Width(), picture.Height()), picture, picture.Bounds(),
                true);
}

void Canvas::DrawPart(int x, int y, const Bitmap& picture, const Rect& source) {
    CopyPicture(Rect::FromSize(x, y, source.Width(), source.Height()), picture, source, true);
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& picture) {
    CopyPicture(dest, picture, picture.Bounds(), true);
}

void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect) {
    Rect fromBitmap = sourceRect.Offset(source.origin_.X, source.origin_.Y);
    if (&source.target_ == &target_) {
        // Copy through a temporary so overlapping areas are read before they are written.
        Bitmap copy = target_.Clone();
        CopyPicture(dest, copy, fromBitmap, false);
        return;
    }
    CopyPicture(dest, source.target_, fromBitmap, false);
}

}  // namespace marrowby
