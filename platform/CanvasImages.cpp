// Canvas pictures: Draw with a transparent colour, StretchDraw and CopyRect.
#include "platform/Canvas.h"

namespace marrowby {

// Nearest-neighbour copy of `source` (picture pixels) into `dest` (canvas coordinates).
void Canvas::CopyPicture(const Rect& dest, const Bitmap& picture, const Rect& source,
                         bool honourTransparency) {
    if (dest.Empty() || source.Empty()) return;
    const bool keyed = honourTransparency && picture.Transparent;
    const uint32_t key = picture.TransparentColor().ToPixel() & 0x00FFFFFFu;
    const Rect area = dest.Offset(origin_.X, origin_.Y);
    const Rect visible = area.Intersect(clip_);
    const Rect pictureBounds = picture.Bounds();
    for (int by = visible.Top; by < visible.Bottom; ++by) {
        int sy =
            source.Top + static_cast<int>(int64_t(by - area.Top) * source.Height() / area.Height());
        if (sy < pictureBounds.Top || sy >= pictureBounds.Bottom) continue;
        const uint32_t* sourceRow = picture.Row(sy);
        uint32_t* row = target_.Row(by);
        for (int bx = visible.Left; bx < visible.Right; ++bx) {
            int sx = source.Left +
                     static_cast<int>(int64_t(bx - area.Left) * source.Width() / area.Width());
            if (sx < pictureBounds.Left || sx >= pictureBounds.Right) continue;
            uint32_t pixel = sourceRow[sx];
            if (honourTransparency && (pixel >> 24) == 0) continue;
            if (keyed && (pixel & 0x00FFFFFFu) == key) continue;
            row[bx] = pixel | 0xFF000000u;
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
