// The game folder the asset tests look at: generated once per test binary into a temporary
// folder, and readers of the generated formats (JPEG and GIF decoded fully, BMP headers checked).
#pragma once

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/assetgen/AssetGenerator.h"

namespace marrowby::assetgen::testing {

// Result of DecodeJpeg, DecodeGif and ReadBmpSize. A non-empty Error can come with zero sizes (a
// failed decode) or with real sizes: DecodeJpeg keeps the decoded sizes when it reports warnings.
struct PictureSize {
    int Width = 0;
    int Height = 0;
    std::string Error;  // empty when the file decoded
};

struct Pixel {
    int R, G, B;
};

namespace detail {

// Registered below as a global googletest environment. Its TearDown runs once after all tests and
// deletes the generated folder. The error_code overload of remove_all makes a failed delete quiet
// instead of throwing.
class GeneratedFolderEnvironment : public ::testing::Environment {
  public:
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(Folder(), error);
    }
    // Both this environment and GeneratedFolder derive the path from the process id. They
    // therefore agree on it, while separate test processes get separate folders.
    static std::filesystem::path Folder() {
        return std::filesystem::temp_directory_path() /
               ("marrowby-assets-" + std::to_string(::getpid()));
    }
};

// An inline variable, so the environment is registered once per program even when several test
// files include this header. googletest takes ownership of the object passed to
// AddGlobalTestEnvironment.
inline ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GeneratedFolderEnvironment);

// Manager is the first member, so the jpeg_error_mgr pointer that libjpeg passes back can be cast
// to the whole struct in OnJpegError.
struct JpegFailure {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default error_exit, which would end the process. It formats the message into
// the struct and jumps back to the setjmp in DecodeJpeg, so nothing after the failing libjpeg call
// runs.
inline void OnJpegError(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    info->err->format_message(info, failure->Message);
    std::longjmp(failure->Jump, 1);
}

// Reads count bytes starting at at as a little-endian number, going from the highest byte down.
// For example, bytes 36 00 00 00 give 0x36 = 54. Nothing is bounds-checked: the caller must ensure
// at + count does not exceed bytes.size().
inline uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
}

}  // namespace detail

// The function-local static runs the generator only on the first call. Stale content under the
// same path is removed first. A generator failure is recorded against the test that made the first
// call only; the path is still returned to every caller.
inline const std::filesystem::path& GeneratedFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = detail::GeneratedFolderEnvironment::Folder();
        std::filesystem::remove_all(path);
        if (!GenerateGameFolder(path)) ADD_FAILURE() << "the generator reported a failure";
        return path;
    }();
    return folder;
}

// A file that cannot be opened yields an empty vector, because the stream iterator starts at its
// end.
inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Reads every scanline into one reused row buffer and discards the pixels, so truncated or corrupt
// data surfaces as a libjpeg error rather than passing on the header alone.
inline PictureSize DecodeJpeg(const std::vector<uint8_t>& bytes) {
    jpeg_decompress_struct info{};
    detail::JpegFailure failure{};
    info.err = jpeg_std_error(&failure.Manager);
    failure.Manager.error_exit = detail::OnJpegError;
    failure.Manager.emit_message = [](j_common_ptr, int) {};
    // setjmp returns 0 now, and 1 when OnJpegError jumps back from inside any later libjpeg call.
    // The decoder is then destroyed and the message returned with zero sizes.
    if (setjmp(failure.Jump)) {
        jpeg_destroy_decompress(&info);
        return {0, 0, failure.Message};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<uint8_t> row(size_t(info.output_width) * info.output_components);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
    }
    // The sizes are taken before jpeg_finish_decompress and jpeg_destroy_decompress release the
    // decoder state.
    PictureSize size{int(info.output_width), int(info.output_height), {}};
    if (info.err->num_warnings > 0) size.Error = "decoded with warnings (damaged data)";
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return size;
}

// DGifSlurp reads every image in the file. The reported size is the GIF's logical screen size, not
// the first image's. The handle is closed on both the success and the error paths.
inline PictureSize DecodeGif(const std::filesystem::path& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return {0, 0, GifErrorString(error)};
    PictureSize size;
    if (DGifSlurp(gif) != GIF_OK) {
        size.Error = GifErrorString(gif->Error);
    } else if (gif->ImageCount < 1) {
        size.Error = "no image";
    } else {
        size.Width = gif->SWidth;
        size.Height = gif->SHeight;
    }
    DGifCloseFile(gif, &error);
    return size;
}

// 54 bytes is the 14-byte file header plus the 40-byte info header. Rows are padded to 4 bytes: a
// width of 5 at 24 bits gives (120 + 31) / 32 × 4 = 16 bytes. The pixel data from the offset field
// must fill the file exactly.
inline PictureSize ReadBmpSize(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return {0, 0, "no BMP signature"};
    if (detail::Little(bytes, 2, 4) != bytes.size()) return {0, 0, "file size field disagrees"};
    int width = int(detail::Little(bytes, 18, 4)), height = int(detail::Little(bytes, 22, 4));
    int bits = int(detail::Little(bytes, 28, 2));
    uint32_t offset = detail::Little(bytes, 10, 4);
    size_t row = ((size_t(width) * bits + 31) / 32) * 4;
    if (offset + row * height != bytes.size()) return {0, 0, "pixel data size disagrees"};
    return {width, height, {}};
}

// Assumes a 24-bit bottom-up file, so row y sits height-1-y rows after the data offset and each
// pixel is stored blue, green, red. With width 5, height 3 and offset 54, pixel (1,0) is at 54 +
// 16×2 + 3 = 89.
inline Pixel BmpPixel(const std::vector<uint8_t>& bytes, int x, int y) {
    int width = int(detail::Little(bytes, 18, 4)), height = int(detail::Little(bytes, 22, 4));
    size_t row = ((size_t(width) * 24 + 31) / 32) * 4;
    size_t at = detail::Little(bytes, 10, 4) + row * (height - 1 - y) + size_t(x) * 3;
    return {bytes[at + 2], bytes[at + 1], bytes[at]};
}

}  // namespace marrowby::assetgen::testing
