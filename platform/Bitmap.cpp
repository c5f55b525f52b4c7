// The ARGB8888 pixel buffer behind pictures, form canvases and the screen.
#include "platform/Bitmap.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/WorkAhead.h"

namespace marrowby {

namespace {
SDL_Surface* MakeSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 0), std::max(height, 0), 32,
                                          SDL_PIXELFORMAT_ARGB8888);
}

SDL_Surface* NewSurface(int width, int height, Color fill) {
    SDL_Surface* surface = MakeSurface(width, height);
    if (surface) SDL_FillRect(surface, nullptr, fill.ToPixel());
    return surface;
}

// Pixel memory asked for ahead and not yet taken, by its width and height.
struct MemoriesAhead {
    std::mutex Lock;
    std::multimap<std::pair<int, int>, Ahead<SDL_Surface*>> Pending;

    // Memory made but never taken is given back at the end.
    ~MemoriesAhead() {
        for (auto& [size, memory] : Pending)
            if (std::optional<SDL_Surface*> made = memory.Cancel()) SDL_FreeSurface(*made);
    }
};

MemoriesAhead& Memories() {
    static MemoriesAhead memories;
    return memories;
}

// The memory asked for ahead for this size (made here if the work has not come to it yet), or
// null when none was asked for.
SDL_Surface* TakeMemoryAhead(int width, int height) {
    Ahead<SDL_Surface*> memory;
    {
        MemoriesAhead& memories = Memories();
        std::lock_guard<std::mutex> guard(memories.Lock);
        auto found = memories.Pending.find({width, height});
        if (found == memories.Pending.end()) return nullptr;
        memory = std::move(found->second);
        memories.Pending.erase(found);
    }
    return memory.Take();
}
}  // namespace

void MakeBitmapMemoryAhead(int width, int height) {
    MemoriesAhead& memories = Memories();
    std::lock_guard<std::mutex> guard(memories.Lock);
    memories.Pending.emplace(std::make_pair(width, height),
                             Ahead<SDL_Surface*>([=] { return MakeSurface(width, height); }));
}

Bitmap::Bitmap() : surface_(NewSurface(0, 0, Colors::White)) {}

// A size that cannot be had gives an empty bitmap rather than none.
Bitmap::Bitmap(int width, int height, Color fill) : surface_(NewSurface(width, height, fill)) {
    if (!surface_) surface_ = NewSurface(0, 0, fill);
}

Bitmap::Bitmap(SDL_Surface* adopted) {
    if (adopted && adopted->format->format == SDL_PIXELFORMAT_ARGB8888) {
        surface_ = adopted;
        return;
    }
    if (adopted) {
        surface_ = SDL_ConvertSurfaceFormat(adopted, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(adopted);
    }
    if (!surface_) surface_ = NewSurface(0, 0, Colors::White);
}

Bitmap::~Bitmap() {
    canvas_.reset();
    if (surface_) SDL_FreeSurface(surface_);
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : Transparent(other.Transparent),
      surface_(other.surface_),
      deferred_(std::move(other.deferred_)),
      sourceFile_(std::move(other.sourceFile_)),
      transparentColor_(other.transparentColor_) {
    other.sourceFile_.clear();
    other.surface_ = NewSurface(0, 0, Colors::White);
    other.canvas_.reset();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    std::swap(surface_, other.surface_);
    deferred_ = std::move(other.deferred_);
    other.deferred_.reset();
    sourceFile_ = std::move(other.sourceFile_);
    other.sourceFile_.clear();
    Transparent = other.Transparent;
    transparentColor_ = other.transparentColor_;
    // A canvas keeps a reference to its bitmap, so it stays; it now draws on the new pixels.
    if (canvas_) canvas_->ResetClip();
    other.canvas_.reset();
    return *this;
}

Bitmap Bitmap::Clone() const {
    Bitmap copy(SDL_DuplicateSurface(Surface()));
    copy.Transparent = Transparent;
    copy.transparentColor_ = transparentColor_;
    return copy;
}

void Bitmap::CopyFrom(const Bitmap& other) {
    if (this == &other) return;
    if (Width() != other.Width() || Height() != other.Height() || Empty()) {
        *this = other.Clone();
        return;
    }
    for (int y = 0; y < Height(); ++y) std::copy_n(other.Row(y), Width(), Row(y));
    sourceFile_.clear();
    Transparent = other.Transparent;
    transparentColor_ = other.transparentColor_;
}

bool Bitmap::LoadFromFile(const std::string& path, std::string* error) {
    std::shared_ptr<const DeferredPicture> deferred;
    std::optional<PictureResult> ahead = TakePictureAhead(path);
    PictureResult result = ahead ? std::move(*ahead) : LoadPictureDeferred(path, deferred);
    if (!result.Error.empty()) {
        if (error) *error = result.Error;
        return false;
    }
    std::swap(surface_, result.Picture.surface_);
    deferred_ = std::move(deferred);
    sourceFile_ = path;
    if (canvas_ && !deferred_) canvas_->ResetClip();
    return true;
}

void Bitmap::ForgetPixels() const {
    if (sourceFile_.empty() || deferred_ || canvas_) return;
    SDL_Surface* none = NewSurface(0, 0, Colors::White);
    if (!none) return;
    SDL_FreeSurface(surface_);
    surface_ = none;
    // No bytes: the file is read again when the pixels are next needed.
    deferred_ = std::make_shared<const DeferredPicture>(DeferredPicture{{}, sourceFile_});
}

// A JPEG body that turns out broken leaves the picture empty, as a missing one; the player's
// terminal hears of it.
void Bitmap::DecodeDeferred() const {
    std::shared_ptr<const DeferredPicture> deferred = std::move(deferred_);
    deferred_.reset();
    PictureResult result =
        deferred->Bytes.empty() ? LoadPicture(deferred->Path) : DecodeDeferredPicture(*deferred);
    if (result.Ok()) std::swap(surface_, result.Picture.surface_);
    if (canvas_) canvas_->ResetClip();
}

bool Bitmap::SetSize(int width, int height, Color fill) {
    SDL_Surface* fresh = TakeMemoryAhead(width, height);
    if (fresh)
        SDL_FillRect(fresh, nullptr, fill.ToPixel());
    else
        fresh = NewSurface(width, height, fill);
    return Adopt(fresh);
}

bool Bitmap::SetSizeToDecodeInto(int width, int height) {
    return Adopt(MakeSurface(width, height));
}

bool Bitmap::Adopt(SDL_Surface* fresh) {
    if (!fresh) return false;
    deferred_.reset();
    sourceFile_.clear();
    SDL_FreeSurface(surface_);
    surface_ = fresh;
    if (canvas_) canvas_->ResetClip();
    return true;
}

Color Bitmap::TransparentColor() const {
    if (transparentColor_) return *transparentColor_;
    if (Empty()) return Colors::White;
    return Color::FromPixel(RawPixel(0, Height() - 1));
}

Canvas& Bitmap::GetCanvas() {
    sourceFile_.clear();  // whoever asks for the canvas may draw on it
    if (!canvas_) canvas_ = std::make_unique<Canvas>(*this);
    return *canvas_;
}

void Bitmap::MakeOpaque() {
    sourceFile_.clear();
    for (int y = 0; y < Height(); ++y) {
        uint32_t* row = Row(y);
        for (int x = 0; x < Width(); ++x) row[x] |= 0xFF000000u;
    }
}

}  // namespace marrowby
