// Reads a picture file and hands it to the decoder its first bytes call for.
#include "platform/Picture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/PathResolver.h"
#include "platform/PictureDecoders.h"
#include "platform/WorkAhead.h"

namespace marrowby {

namespace {
bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool IsJpeg(std::span<const uint8_t> bytes) {
    return StartsWith(bytes, {0xFF, 0xD8, 0xFF});
}
}  // namespace

std::string CheckPictureSize(long width, long height) {
    if (width >= 0 && height >= 0 && width <= MaxPictureSide && height <= MaxPictureSide) return {};
    return "the picture states a size of " + std::to_string(width) + "x" + std::to_string(height) +
           " pixels, beyond the " + std::to_string(MaxPictureSide) +
           " a side any picture of the game has";
}

PictureResult DecodePicture(std::span<const uint8_t> bytes, const std::string& name) {
    PictureResult result;
    std::string error;
    if (IsJpeg(bytes)) {
        error = DecodeJpeg(bytes, result.Picture);
    } else if (StartsWith(bytes, {'G', 'I', 'F', '8'})) {
        error = DecodeGif(bytes, result.Picture);
    } else if (StartsWith(bytes, {'B', 'M'})) {
        error = DecodeBmp(bytes, result.Picture);
    } else {
        error = "not a BMP, JPEG or GIF picture";
    }
    if (!error.empty()) result.Error = name + ": " + error;
    return result;
}

namespace {
// A picture that cannot be read is drawn blank; the player's terminal hears of it once.
struct ReportedPictures {
    std::mutex Lock;  // pictures decoded ahead report from another thread
    std::set<std::string> Paths;
};

ReportedPictures& Reported() {
    static ReportedPictures reported;
    return reported;
}

void ReportOnce(const PictureResult& result, const std::string& path) {
    if (result.Ok()) return;
    ReportedPictures& reported = Reported();
    std::lock_guard<std::mutex> guard(reported.Lock);
    if (!reported.Paths.insert(path).second) return;
    std::fprintf(stderr, "picture %s\n", result.Error.c_str());
}

// A picture file's bytes: a large file to be decoded at once is mapped from the page cache rather
// than copied into fresh memory (the first touch of every page of a fresh buffer costs more than
// decoding from the mapping); other files are read in one call. Only a regular file is read.
class PictureFileBytes {
  public:
    enum class Use { DecodeNow, Keep };

    PictureFileBytes(const std::filesystem::path& file, Use use) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            const size_t size = size_t(status.st_size);
            if (status.st_size > MaxFileSize)
                error_ = "picture file too large (" + std::to_string(status.st_size) + " bytes)";
            else if (use == Use::DecodeNow && status.st_size >= MappedFileSize)
                Map(descriptor, size);
            else
                Read(descriptor, size);
        }
        close(descriptor);
    }
    ~PictureFileBytes() {
        if (mapped_) munmap(const_cast<uint8_t*>(mapped_), mappedSize_);
    }
    PictureFileBytes(const PictureFileBytes&) = delete;
    PictureFileBytes& operator=(const PictureFileBytes&) = delete;

    bool Ok() const { return ok_; }
    // Why the bytes could not be had.
    const std::string& Error() const { return error_; }
    std::span<const uint8_t> Bytes() const {
        return mapped_ ? std::span<const uint8_t>(mapped_, mappedSize_)
                       : std::span<const uint8_t>(read_);
    }

    // The bytes read, to keep (only for Use::Keep).
    std::vector<uint8_t> TakeRead() { return std::move(read_); }

    // Smaller files are read: mapping and unmapping cost more than copying them.
    static constexpr off_t MappedFileSize = 256 * 1024;
    // No picture of the largest size the decoders take needs more: 4 bytes a pixel and room
    // for the headers and a palette.
    static constexpr off_t MaxFileSize = off_t(MaxPictureSide) * MaxPictureSide * 4 + 65536;

  private:
    void Map(int descriptor, size_t size) {
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapped == MAP_FAILED) return Read(descriptor, size);
        mapped_ = static_cast<const uint8_t*>(mapped);
        mappedSize_ = size;
        ok_ = true;
    }
    void Read(int descriptor, size_t size) {
        read_.resize(size);
        size_t done = 0;
        while (done < size) {
            const ssize_t got = read(descriptor, read_.data() + done, size - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;  // a file cut short while read: decoded as far as it goes
            done += size_t(got);
        }
        read_.resize(done);
        ok_ = true;
    }

    const uint8_t* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    std::vector<uint8_t> read_;
    bool ok_ = false;
    std::string error_ = "picture file not found";
};
}  // namespace

PictureResult LoadPicture(const std::string& path) {
    PictureResult result;
    if (PictureFileBytes file(ResolveGamePath(path), PictureFileBytes::Use::DecodeNow); file.Ok())
        result = DecodePicture(file.Bytes(), path);
    else
        result.Error = path + ": " + file.Error();
    ReportOnce(result, path);
    return result;
}

PictureResult LoadPictureDeferred(const std::string& path,
                                  std::shared_ptr<const DeferredPicture>& deferred) {
    deferred.reset();
    PictureResult result;
    PictureFileBytes file(ResolveGamePath(path), PictureFileBytes::Use::Keep);
    if (!file.Ok()) result.Error = path + ": " + file.Error();
    std::vector<uint8_t> bytes = file.TakeRead();
    if (result.Ok() && IsJpeg(bytes)) {
        if (std::string error = CheckJpegHeader(bytes); !error.empty()) {
            result.Error = path + ": " + error;
        } else {
            deferred = std::make_shared<DeferredPicture>(DeferredPicture{std::move(bytes), path});
        }
    } else if (result.Ok() && IsPlainBmp(bytes)) {
        deferred = std::make_shared<DeferredPicture>(DeferredPicture{std::move(bytes), path});
    } else if (result.Ok()) {
        result = DecodePicture(bytes, path);
    }
    ReportOnce(result, path);
    return result;
}

PictureResult DecodeDeferredPicture(const DeferredPicture& picture) {
    PictureResult result = DecodePicture(picture.Bytes, picture.Path);
    ReportOnce(result, picture.Path);
    return result;
}

bool PictureFileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(ResolveGamePath(path), error);
}

namespace {
// The pictures asked for ahead and not yet taken, by the path they were asked for with.
struct PicturesAhead {
    std::mutex Lock;
    std::map<std::string, Ahead<PictureResult>> Pending;
};

PicturesAhead& AskedAhead() {
    static PicturesAhead ahead;
    return ahead;
}
}  // namespace

void DecodePicturesAhead(const std::vector<std::string>& paths) {
    // Made before the jobs that report through it: when those jobs start the thread of work
    // done ahead, the thread is stopped before this is destroyed.
    Reported();
    PicturesAhead& ahead = AskedAhead();
    std::lock_guard<std::mutex> guard(ahead.Lock);
    for (const std::string& path : paths)
        ahead.Pending.try_emplace(path, [path] { return LoadPicture(path); });
}

std::optional<PictureResult> TakePictureAhead(const std::string& path) {
    Ahead<PictureResult> picture;
    {
        PicturesAhead& ahead = AskedAhead();
        std::lock_guard<std::mutex> guard(ahead.Lock);
        auto found = ahead.Pending.find(path);
        if (found == ahead.Pending.end()) return std::nullopt;
        picture = std::move(found->second);
        ahead.Pending.erase(found);
    }
    return picture.Take();
}

}  // namespace marrowby
