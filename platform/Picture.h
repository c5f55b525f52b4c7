// Loading picture files: BMP, JPEG and GIF, recognised by their content (unit pictures are JPEG
// files named ".bin"). A missing or broken file is reported in the result, never fatal.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace marrowby {

struct PictureResult {
    Bitmap Picture;
    std::string Error;  // empty on success
    bool Ok() const { return Error.empty(); }
};

// `path` is a game path or a file path; it is resolved case-insensitively under the game folder.
PictureResult LoadPicture(const std::string& path);
// Decodes a picture held in memory; `name` only appears in error messages.
PictureResult DecodePicture(std::span<const uint8_t> bytes, const std::string& name);

// A picture file read and its header checked, its pixels not yet decoded.
struct DeferredPicture {
    std::vector<uint8_t> Bytes;
    std::string Path;
};
// Like LoadPicture, except that a JPEG whose header is sound, or an uncompressed 24-bit BMP whose
// header and length hold together, comes back undecoded in `deferred` (the result then holds an
// empty picture) for DecodeDeferredPicture to finish when needed.
PictureResult LoadPictureDeferred(const std::string& path,
                                  std::shared_ptr<const DeferredPicture>& deferred);
PictureResult DecodeDeferredPicture(const DeferredPicture& picture);

// Queues reading and decoding pictures as work done ahead, so that it runs while the program
// does other things (opening its window, say). The first load of each path then takes its
// decoded picture instead of reading the file, or decodes it itself if the work has not come to
// it yet.
void DecodePicturesAhead(const std::vector<std::string>& paths);
// The picture decoded ahead for this path (waiting for it when needed), once; none when it was
// not asked for or already taken.
std::optional<PictureResult> TakePictureAhead(const std::string& path);

// Whether a picture file exists at the game path (case-insensitive), without decoding it.
bool PictureFileExists(const std::string& path);

}  // namespace marrowby
