// JPEG decoding with libjpeg. Its default error handler ends the process, so errors jump back
// here instead and become a reported failure.
#include <csetjmp>
// clang-format off
#include <cstdio>   // jpeglib.h uses FILE and size_t without declaring them
#include <jpeglib.h>
// clang-format on

#include "platform/PictureDecoders.h"

namespace marrowby {

namespace {
struct JumpingErrorManager {
    jpeg_error_mgr Standard;
    std::jmp_buf Return;
    char Message[JMSG_LENGTH_MAX];
};

void JumpBack(j_common_ptr info) {
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->Message);
    std::longjmp(manager->Return, 1);
}

// Warnings (a truncated file) are not fatal: the decoder fills the rest with grey.
void IgnoreMessage(j_common_ptr) {}
}  // namespace

std::string CheckJpegHeader(std::span<const uint8_t> bytes) {
    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.Standard);
    errors.Standard.error_exit = JumpBack;
    errors.Standard.output_message = IgnoreMessage;
    if (setjmp(errors.Return)) {
        jpeg_destroy_decompress(&info);
        return std::string("broken JPEG: ") + errors.Message;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    std::string refused = CheckPictureSize(info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    return refused;
}

std::string DecodeJpeg(std::span<const uint8_t> bytes, Bitmap& out) {
    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.Standard);
    errors.Standard.error_exit = JumpBack;
    errors.Standard.output_message = IgnoreMessage;
    // Everything that must survive a longjmp lives outside this frame's automatic variables.
    // The picture is decoded into a bitmap of its own, so a failure leaves `out` as it was.
    Bitmap picture;
    Bitmap* volatile decoded = &picture;
    Bitmap* volatile target = &out;
    if (setjmp(errors.Return)) {
        jpeg_destroy_decompress(&info);
        return std::string("broken JPEG: ") + errors.Message;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The stated size is checked before the decoder allocates anything for it.
    if (std::string refused = CheckPictureSize(info.image_width, info.image_height);
        !refused.empty()) {
        jpeg_destroy_decompress(&info);
        return refused;
    }
    info.out_color_space = JCS_EXT_BGRA;  // the byte order of ARGB8888 on little-endian
    jpeg_start_decompress(&info);
    if (!decoded->SetSizeToDecodeInto(static_cast<int>(info.output_width),
                                      static_cast<int>(info.output_height))) {
        jpeg_destroy_decompress(&info);
        return "not enough memory for the picture";
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(decoded->Row(static_cast<int>(info.output_scanline)));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The decoder writes 0xFF into the fourth byte of every BGRA pixel: already opaque.
    *target = std::move(*decoded);
    return {};
}

}  // namespace marrowby
