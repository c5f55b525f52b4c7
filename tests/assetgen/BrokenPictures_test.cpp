// Pictures that state a huge size: the three generated kinds with their header sizes changed
// decode to nothing, are reported once, and never take the game down.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "assetgen/GeneratedFolder.h"
#include "platform/HeadlessApp.h"
#include "platform/Picture.h"
#include "platform/PictureDecoders.h"

namespace marrowby::assetgen::testing {
namespace {

void PutBigEndian16(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes[at] = uint8_t(value >> 8);
    bytes[at + 1] = uint8_t(value);
}

void PutLittleEndian16(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(value >> 8);
}

void PutLittleEndian32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(uint32_t(value) >> (8 * i));
}

// A JPEG's frame header (SOF0..SOF2) holds its height and width.
void StateJpegSize(std::vector<uint8_t>& bytes, int width, int height) {
    for (size_t at = 2; at + 9 < bytes.size(); ++at) {
        if (bytes[at] == 0xFF && bytes[at + 1] >= 0xC0 && bytes[at + 1] <= 0xC2) {
            PutBigEndian16(bytes, at + 5, height);
            PutBigEndian16(bytes, at + 7, width);
            return;
        }
    }
    ADD_FAILURE() << "no frame header";
}

struct Case {
    const char* File;
    void (*Enlarge)(std::vector<uint8_t>&);
};

const Case Cases[] = {
    {"SLI/SCR/FULL/NEBO1.JPG", [](std::vector<uint8_t>& b) { StateJpegSize(b, 65500, 65500); }},
    {"SLI/SCR/K10.BMP",
     [](std::vector<uint8_t>& b) {
         PutLittleEndian32(b, 18, 60000);
         PutLittleEndian32(b, 22, 60000);
     }},
    {"HELP/QHELPmap.gif",
     [](std::vector<uint8_t>& b) {
         PutLittleEndian16(b, 6, 65535);
         PutLittleEndian16(b, 8, 65535);
     }},
};

TEST(BrokenPictures, AHugeStatedSizeGivesABlankPictureAndOneReport) {
    const TemporaryFolder scratch;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.File);
        std::vector<uint8_t> bytes = ReadBytes(GeneratedFolder() / c.File);
        ASSERT_FALSE(bytes.empty());
        ASSERT_TRUE(DecodePicture(bytes, c.File).Ok()) << "the generated picture decodes";
        c.Enlarge(bytes);
        Bitmap kept(3, 2, Colors::Red);
        PictureResult result = DecodePicture(bytes, c.File);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error.find("beyond"), std::string::npos) << result.Error;
        EXPECT_TRUE(result.Picture.Empty());

        // Through the file layer: the bitmap a screen loads into stays as it was, and the
        // terminal hears of the file once, however often it is drawn.
        const std::string broken = std::string("broken-") + std::to_string(&c - Cases) + ".pic";
        const std::filesystem::path file = scratch.Path() / broken;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(kept.LoadFromFile(file.string()));
        EXPECT_FALSE(kept.LoadFromFile(file.string()));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(broken), std::string::npos) << said;
        EXPECT_EQ(kept.Width(), 3);
        EXPECT_EQ(kept.Height(), 2);
    }
}

}  // namespace
}  // namespace marrowby::assetgen::testing
