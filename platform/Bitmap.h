// A picture in memory: an ARGB8888 pixel buffer that canvases draw on and that can be loaded
// from BMP, JPEG or GIF files. Pixels with alpha 0 (a GIF's transparent colour) are never drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace marrowby {

class Canvas;
struct DeferredPicture;

class Bitmap {
  public:
    Bitmap();
    Bitmap(int width, int height, Color fill = Colors::White);
    explicit Bitmap(SDL_Surface* adopted);  // takes ownership; converts to ARGB8888
    ~Bitmap();
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    Bitmap Clone() const;
    // Becomes a copy of `other`'s pixels and transparency, keeping its own memory when the
    // sizes match (a picture composed anew at every paint).
    void CopyFrom(const Bitmap& other);

    // Loads a picture file (BMP, JPEG or GIF, recognised by content). On failure the bitmap is
    // left unchanged and false is returned with the reason in `error` (when given). A JPEG whose
    // header is sound, and an uncompressed 24-bit BMP, is decoded when its pixels or size are
    // first asked for: screens load their pictures when they are created, and many are never
    // shown.
    bool LoadFromFile(const std::string& path, std::string* error = nullptr);
    // Gives back the memory of the pixels of a picture loaded from a file and not drawn on
    // since: they are read from the file again on the next look at the bitmap. Screens call it
    // for the pictures they keep while hidden. Other bitmaps are left as they are. What the
    // bitmap shows does not change, as when a JPEG is decoded on the first look.
    void ForgetPixels() const;
    // Changes the size; the content is cleared to `fill`. When the memory cannot be had the
    // bitmap keeps its old size and content and false is returned. Takes the memory made ahead
    // for this size (MakeBitmapMemoryAhead) when there is some.
    bool SetSize(int width, int height, Color fill = Colors::White);
    // Changes the size for a decoder that writes every pixel: the content is left as fresh
    // memory has it (zero) rather than cleared, which would be a wasted pass over it.
    bool SetSizeToDecodeInto(int width, int height);

    int Width() const {
        Decode();
        return surface_ ? surface_->w : 0;
    }
    int Height() const {
        Decode();
        return surface_ ? surface_->h : 0;
    }
    bool Empty() const { return Width() == 0 || Height() == 0; }
    Rect Bounds() const { return Rect{0, 0, Width(), Height()}; }

    uint32_t RawPixel(int x, int y) const { return Row(y)[x]; }
    void SetRawPixel(int x, int y, uint32_t pixel) {
        sourceFile_.clear();
        Row(y)[x] = pixel;
    }
    uint32_t* Row(int y) const {
        Decode();
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                           y * surface_->pitch);
    }
    SDL_Surface* Surface() const {
        Decode();
        return surface_;
    }

    // Transparent drawing: when set, pixels of the transparent colour are skipped by Draw and
    // StretchDraw. Without an explicit colour the bottom-left pixel's colour is used.
    bool Transparent = false;
    void SetTransparentColor(Color color) { transparentColor_ = color; }
    void UseAutomaticTransparentColor() { transparentColor_.reset(); }
    Color TransparentColor() const;

    // The persistent canvas of this bitmap (created on first use).
    Canvas& GetCanvas();

    // Forces every pixel opaque (after text blending, before a screenshot).
    void MakeOpaque();

  private:
    // Takes a freshly made surface in place of the pixels; false (nothing changed) for none.
    bool Adopt(SDL_Surface* fresh);
    void Decode() const {
        if (deferred_) DecodeDeferred();
    }
    void DecodeDeferred() const;

    // Both change when a deferred picture is decoded, which may happen on any look at it.
    mutable SDL_Surface* surface_ = nullptr;
    mutable std::shared_ptr<const DeferredPicture> deferred_;
    // The file the pixels came from while they are as loaded; empty once drawn on.
    std::string sourceFile_;
    std::optional<Color> transparentColor_;
    std::unique_ptr<Canvas> canvas_;
};

// Queues making the pixel memory of a bitmap of this size as work done ahead; the next SetSize
// to this size takes it. The first touch of every page of a fresh screen-sized buffer costs
// about as much as painting a screen; the other core pays it while the program starts.
void MakeBitmapMemoryAhead(int width, int height);

}  // namespace marrowby
