// Reads a picture file and hands it to the decoder its first bytes call for.
#include "platform/Picture.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/PathResolver.h"
#include "platform/PictureDecoders.h"

namespace marrowby {

namespace {
bool StartsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), bytes.begin());
}
}  // namespace

PictureResult DecodePicture(const std::vector<uint8_t>& bytes, const std::string& name) {
    PictureResult result;
    std::string error;
    if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) {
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

PictureResult LoadPicture(const std::string& path) {
    std::filesystem::path file = ResolveGamePath(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        PictureResult missing;
        missing.Error = path + ": picture file not found";
        return missing;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return DecodePicture(bytes, path);
}

bool PictureFileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(ResolveGamePath(path), error);
}

}  // namespace marrowby
