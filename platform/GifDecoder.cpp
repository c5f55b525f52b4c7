// GIF decoding with giflib: the first frame on its logical screen; the transparent colour and
// the area the frame does not cover get alpha 0, so they are never drawn. The frame is read
// record by record, so a stated size is checked before any memory is taken for it.
#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/PictureDecoders.h"

namespace marrowby {

namespace {
struct MemoryReader {
    std::span<const uint8_t> Bytes;
    size_t Position = 0;
};

// giflib calls this to pull bytes. Near the end it returns fewer than asked, and a negative
// request counts as zero.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    size_t available = reader->Bytes.size() - reader->Position;
    size_t count = std::min(available, static_cast<size_t>(std::max(length, 0)));
    // An empty file has no buffer to copy from at all.
    if (count == 0) return 0;
    std::memcpy(buffer, reader->Bytes.data() + reader->Position, count);
    reader->Position += count;
    return static_cast<int>(count);
}

// The deleter closes the giflib handle on every early return.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

std::string Broken(const GifFile& gif) {
    const char* reason = GifErrorString(gif->Error);
    // A null message from GifErrorString falls back to "unreadable".
    return std::string("broken GIF: ") + (reason ? reason : "unreadable");
}

// The first frame's pixels, row by row in picture order (interlaced frames come in four passes).
bool ReadRaster(GifFileType* gif, std::vector<GifPixelType>& raster) {
    const GifImageDesc& desc = gif->Image;
    // The product is taken in size_t so it cannot overflow int. DecodeGif has already checked both
    // dimensions before this allocation.
    raster.assign(size_t(desc.Width) * size_t(desc.Height), 0);
    auto readRow = [&](int y) {
        return DGifGetLine(gif, raster.data() + size_t(y) * size_t(desc.Width), desc.Width) ==
               GIF_OK;
    };
    if (!desc.Interlace) {
        for (int y = 0; y < desc.Height; ++y)
            if (!readRow(y)) return false;
        return true;
    }
    // The four passes fill rows 0,8,16…, then 4,12…, then 2,6,10…, then the odd rows. For a height
    // of 10 the order is 0,8,4,2,6,1,3,5,7,9.
    constexpr int Starts[] = {0, 4, 2, 1};
    constexpr int Steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = Starts[pass]; y < desc.Height; y += Steps[pass])
            if (!readRow(y)) return false;
    return true;
}

void PaintFrame(const GifFileType* gif, const std::vector<GifPixelType>& raster,
                int transparentIndex, Bitmap& out) {
    const GifImageDesc& desc = gif->Image;
    // A local colour map wins over the global one. With neither, every pixel stays at alpha 0.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    for (int y = 0; y < desc.Height; ++y) {
        int screenY = desc.Top + y;
        // A frame may hang past the logical screen; pixels outside it are skipped.
        if (screenY < 0 || screenY >= out.Height()) continue;
        for (int x = 0; x < desc.Width; ++x) {
            int screenX = desc.Left + x;
            if (screenX < 0 || screenX >= out.Width()) continue;
            int index = raster[size_t(y) * size_t(desc.Width) + size_t(x)];
            // The transparent index, and any index beyond the map, leave the zeroed pixel
            // untouched.
            if (index == transparentIndex || !map || index >= map->ColorCount) continue;
            const GifColorType& c = map->Colors[index];
            out.SetRawPixel(screenX, screenY, Color(c.Red, c.Green, c.Blue).ToPixel());
        }
    }
}

// Reads an extension; a graphics control block gives the transparent colour.
bool ReadExtension(GifFileType* gif, int& transparentIndex) {
    int code = 0;
    GifByteType* data = nullptr;
    if (DGifGetExtension(gif, &code, &data) != GIF_OK) return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && data != nullptr) {
        GraphicsControlBlock control{};
        // The first byte of the block is its length, and the bytes after it are the block's
        // contents.
        if (DGifExtensionToGCB(data[0], data + 1, &control) == GIF_OK)
            transparentIndex = control.TransparentColor;
    }
    // The remaining sub-blocks are drained so the next record read starts at a record boundary.
    while (data != nullptr)
        if (DGifGetExtensionNext(gif, &data) != GIF_OK) return false;
    return true;
}
}  // namespace

std::string DecodeGif(std::span<const uint8_t> bytes, Bitmap& out) {
    MemoryReader reader{bytes};
    int error = 0;
    GifFile gif(DGifOpen(&reader, ReadFromMemory, &error));
    if (!gif) return std::string("broken GIF: ") + GifErrorString(error);
    // The logical screen size is refused before anything is read. The frame size is refused after
    // its descriptor, before the raster is allocated.
    if (std::string refused = CheckPictureSize(gif->SWidth, gif->SHeight); !refused.empty())
        return refused;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    // Extensions before the first image are read in turn, so the last graphics control block
    // before the image sets the transparent colour.
    do {
        if (DGifGetRecordType(gif.get(), &type) != GIF_OK) return Broken(gif);
        if (type == EXTENSION_RECORD_TYPE && !ReadExtension(gif.get(), transparentIndex))
            return Broken(gif);
    } while (type != IMAGE_DESC_RECORD_TYPE && type != TERMINATE_RECORD_TYPE);
    if (type != IMAGE_DESC_RECORD_TYPE) return "broken GIF: no image";
    if (DGifGetImageDesc(gif.get()) != GIF_OK) return Broken(gif);
    if (std::string refused = CheckPictureSize(gif->Image.Width, gif->Image.Height);
        !refused.empty())
        return refused;
    std::vector<GifPixelType> raster;
    if (!ReadRaster(gif.get(), raster)) return Broken(gif);
    Bitmap picture;
    if (!picture.SetSize(gif->SWidth, gif->SHeight)) return "not enough memory for the picture";
    // A fill with all bits zero gives alpha 0 wherever the frame does not paint.
    SDL_FillRect(picture.Surface(), nullptr, 0x00000000u);
    PaintFrame(gif.get(), raster, transparentIndex, picture);
    // The output changes only on success; every error return leaves it as it was.
    out = std::move(picture);
    return {};
}

}  // namespace marrowby
