// GIF decoding with giflib: the first frame on its logical screen; the transparent colour and
// the area the frame does not cover get alpha 0, so they are never drawn.
#include <gif_lib.h>

#include <cstring>

#include "platform/PictureDecoders.h"

namespace marrowby {

namespace {
struct MemoryReader {
    const std::vector<uint8_t>* Bytes;
    size_t Position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    size_t available = reader->Bytes->size() - reader->Position;
    size_t count = std::min(available, static_cast<size_t>(std::max(length, 0)));
    std::memcpy(buffer, reader->Bytes->data() + reader->Position, count);
    reader->Position += count;
    return static_cast<int>(count);
}

void PaintFrame(const GifFileType* gif, const SavedImage& frame, int transparentIndex,
                Bitmap& out) {
    const ColorMapObject* map =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& desc = frame.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
        int screenY = desc.Top + y;
        if (screenY < 0 || screenY >= out.Height()) continue;
        for (int x = 0; x < desc.Width; ++x) {
            int screenX = desc.Left + x;
            if (screenX < 0 || screenX >= out.Width()) continue;
            int index = frame.RasterBits[y * desc.Width + x];
            if (index == transparentIndex || !map || index >= map->ColorCount) continue;
            const GifColorType& c = map->Colors[index];
            out.SetRawPixel(screenX, screenY, Color(c.Red, c.Green, c.Blue).ToPixel());
        }
    }
}
}  // namespace

std::string DecodeGif(const std::vector<uint8_t>& bytes, Bitmap& out) {
    MemoryReader reader{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
    if (!gif) return std::string("broken GIF: ") + GifErrorString(error);
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
        std::string reason = GifErrorString(gif->Error) ? GifErrorString(gif->Error) : "no image";
        DGifCloseFile(gif, &error);
        return "broken GIF: " + reason;
    }
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, 0, &control);
    out.SetSize(gif->SWidth, gif->SHeight);
    SDL_FillRect(out.Surface(), nullptr, 0x00000000u);
    PaintFrame(gif, gif->SavedImages[0], control.TransparentColor, out);
    DGifCloseFile(gif, &error);
    return {};
}

}  // namespace marrowby
