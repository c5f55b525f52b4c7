// Reads a picture file and hands it to the decoder its first bytes call for.
#include "platform/Picture.h"

#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/PathResolver.h"
#include "platform/PictureDecoders.h"

namespace marrowby {

namespace {
bool StartsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool IsJpeg(const std::vector<uint8_t>& bytes) {
    return StartsWith(bytes, {0xFF, 0xD8, 0xFF});
}
}  // namespace

std::string CheckPictureSize(long width, long height) {
    if (width >= 0 && height >= 0 && width <= MaxPictureSide && height <= MaxPictureSide) return {};
    return "the picture states a size of " + std::to_string(width) + "x" + std::to_string(height) +
           " pixels, beyond the " + std::to_string(MaxPictureSide) +
           " a side any picture of the game has";
}

PictureResult DecodePicture(const std::vector<uint8_t>& bytes, const std::string& name) {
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

std::string ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::filesystem::path file = ResolveGamePath(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) return path + ": picture file not found";
    // One read of the whole file: a byte-by-byte stream copy costs more than decoding a BMP.
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (!error) {
        bytes.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<size_t>(in.gcount()));
    } else {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return {};
}
}  // namespace

PictureResult LoadPicture(const std::string& path) {
    PictureResult result;
    std::vector<uint8_t> bytes;
    result.Error = ReadPictureFile(path, bytes);
    if (result.Ok()) result = DecodePicture(bytes, path);
    ReportOnce(result, path);
    return result;
}

PictureResult LoadPictureDeferred(const std::string& path,
                                  std::shared_ptr<const DeferredPicture>& deferred) {
    deferred.reset();
    PictureResult result;
    std::vector<uint8_t> bytes;
    result.Error = ReadPictureFile(path, bytes);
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
// The pictures being decoded ahead, by the path they were asked for with; each is taken once.
struct PicturesAhead {
    std::mutex Lock;
    std::map<std::string, std::future<PictureResult>> Pending;
    std::vector<std::future<void>> Workers;  // waited for at the end of the program
};

PicturesAhead& Ahead() {
    static PicturesAhead ahead;
    return ahead;
}
}  // namespace

void DecodePicturesAhead(const std::vector<std::string>& paths) {
    // Made first, so that it outlives the workers, which the end of the program waits for.
    Reported();
    auto promises = std::make_shared<std::vector<std::promise<PictureResult>>>(paths.size());
    PicturesAhead& ahead = Ahead();
    std::lock_guard<std::mutex> guard(ahead.Lock);
    for (size_t i = 0; i < paths.size(); ++i)
        ahead.Pending.emplace(paths[i], (*promises)[i].get_future());
    ahead.Workers.push_back(std::async(std::launch::async, [paths, promises] {
        for (size_t i = 0; i < paths.size(); ++i) (*promises)[i].set_value(LoadPicture(paths[i]));
    }));
}

std::optional<PictureResult> TakePictureAhead(const std::string& path) {
    std::future<PictureResult> pending;
    {
        PicturesAhead& ahead = Ahead();
        std::lock_guard<std::mutex> guard(ahead.Lock);
        auto found = ahead.Pending.find(path);
        if (found == ahead.Pending.end()) return std::nullopt;
        pending = std::move(found->second);
        ahead.Pending.erase(found);
    }
    return pending.get();
}

}  // namespace marrowby
