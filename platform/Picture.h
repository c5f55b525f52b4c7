// Loading picture files: BMP, JPEG and GIF, recognised by their content (unit pictures are JPEG
// files named ".bin"). A missing or broken file is reported in the result, never fatal.
#pragma once

#include <cstdint>
#include <memory>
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
PictureResult DecodePicture(const std::vector<uint8_t>& bytes, const std::string& name);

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

// Whether a picture file exists at the game path (case-insensitive), without decoding it.
bool PictureFileExists(const std::string& path);

}  // namespace marrowby
