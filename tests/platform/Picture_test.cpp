// Loading pictures: by content not extension, and failures reported rather than fatal.
#include <SDL.h>
#include <gif_lib.h>
#include <gtest/gtest.h>

// clang-format off
#include <cstdio>   // jpeglib.h uses FILE and size_t without declaring them
#include <jpeglib.h>
// clang-format on

#include <fstream>
#include <iterator>

#include "HeadlessApp.h"
#include "platform/PathResolver.h"
#include "platform/Picture.h"
#include "platform/PictureDecoders.h"

namespace marrowby {
namespace {

// A 16 x 8 JPEG: red on the left half, blue on the right.
void WriteJpeg(const std::filesystem::path& file) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    jpeg_stdio_dest(&info, out);
    info.image_width = 16;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(16 * 3);
    for (int x = 0; x < 16; ++x) {
        row[x * 3] = x < 8 ? 255 : 0;
        row[x * 3 + 1] = 0;
        row[x * 3 + 2] = x < 8 ? 0 : 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

// A 3 x 2 GIF whose colour 0 is transparent.
void WriteGif(const std::filesystem::path& file) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    ASSERT_NE(gif, nullptr);
    GifColorType colours[2] = {{0, 0, 0}, {0, 255, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifPutScreenDesc(gif, 3, 2, 1, 0, map);
    GraphicsControlBlock control{};
    control.TransparentColor = 0;
    GifByteType extension[4];
    size_t length = EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    EGifPutImageDesc(gif, 0, 0, 3, 2, false, nullptr);
    GifPixelType rows[2][3] = {{0, 1, 0}, {1, 1, 1}};
    for (auto& row : rows) EGifPutLine(gif, row, 3);
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
}

class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override { SetGameFolder(folder.Path()); }
    void TearDown() override { SetGameFolder(std::filesystem::current_path()); }
    TemporaryFolder folder;
};

TEST_F(PictureTest, AJpegNamedBinLoads) {
    std::filesystem::create_directories(folder.Path() / "SLI" / "ROB");
    WriteJpeg(folder.Path() / "SLI" / "ROB" / "unit12.bin");
    PictureResult result = LoadPicture("\\sli\\rob\\UNIT12.bin");
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Picture.Width(), 16);
    EXPECT_EQ(result.Picture.Height(), 8);
    Color left = Color::FromPixel(result.Picture.RawPixel(2, 4));
    Color right = Color::FromPixel(result.Picture.RawPixel(13, 4));
    EXPECT_GT(left.R, 200);
    EXPECT_LT(left.B, 60);
    EXPECT_GT(right.B, 200);
    EXPECT_LT(right.R, 60);
}

TEST_F(PictureTest, ABmpNamedJpgLoadsAsBmp) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 10, 20, 30));
    ASSERT_EQ(SDL_SaveBMP(surface, (folder.Path() / "pic.JPG").c_str()), 0);
    SDL_FreeSurface(surface);
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(picture.LoadFromFile("pic.jpg", &error)) << error;
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_EQ(Color::FromPixel(picture.RawPixel(4, 2)), Color(10, 20, 30));
    EXPECT_EQ(picture.RawPixel(0, 0) >> 24, 0xFFu);
}

TEST_F(PictureTest, AGifKeepsItsTransparentPixelsOutOfDrawing) {
    WriteGif(folder.Path() / "help.gif");
    PictureResult result = LoadPicture("HELP.GIF");
    ASSERT_TRUE(result.Ok()) << result.Error;
    Bitmap target(3, 2, Colors::Red);
    target.GetCanvas().Draw(0, 0, result.Picture);
    EXPECT_EQ(target.GetCanvas().Pixel(0, 0), Colors::Red);
    EXPECT_EQ(target.GetCanvas().Pixel(1, 0), Colors::Lime);
    EXPECT_EQ(target.GetCanvas().Pixel(2, 1), Colors::Lime);
}

TEST_F(PictureTest, AMissingPictureIsReportedAndTheBitmapKept) {
    Bitmap picture(7, 7, Colors::Blue);
    std::string error;
    EXPECT_FALSE(picture.LoadFromFile("\\SLI\\SCR\\FULL\\GRAD5.bmp", &error));
    EXPECT_NE(error.find("GRAD5.bmp"), std::string::npos) << error;
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_FALSE(PictureFileExists("\\SLI\\SCR\\FULL\\GRAD5.bmp"));
}

// A path naming a folder is no picture: refused like a missing file, not read.
TEST_F(PictureTest, AFolderIsRefusedLikeAMissingPicture) {
    std::filesystem::create_directories(folder.Path() / "SLI" / "ROB" / "X.bin");
    Bitmap picture(7, 7, Colors::Blue);
    std::string error;
    EXPECT_FALSE(picture.LoadFromFile("\\SLI\\ROB\\X.bin", &error));
    EXPECT_NE(error.find("X.bin"), std::string::npos) << error;
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_FALSE(LoadPicture("\\SLI\\ROB\\X.bin").Ok());
}

// A file larger than any picture the decoders take is refused before it is read.
TEST_F(PictureTest, AFileTooLargeForAnyPictureIsRefusedUnread) {
    const std::filesystem::path huge = folder.Path() / "huge.bmp";
    std::ofstream(huge) << "BM";
    std::filesystem::resize_file(huge, uintmax_t(MaxPictureSide) * MaxPictureSide * 4 + 100000);
    Bitmap picture(7, 7, Colors::Blue);
    std::string error;
    EXPECT_FALSE(picture.LoadFromFile("huge.bmp", &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    EXPECT_EQ(picture.Width(), 7);
    PictureResult loaded = LoadPicture("huge.bmp");
    EXPECT_NE(loaded.Error.find("too large"), std::string::npos) << loaded.Error;
}

TEST_F(PictureTest, BrokenFilesAreReportedNotFatal) {
    struct Case {
        const char* Name;
        std::string Content;
    };
    const Case cases[] = {
        {"cut.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + "garbage"},
        {"cut.gif", "GIF89a\x03"},
        {"cut.bmp", "BM\x01\x02"},
        {"text.bmp", "not a picture at all"},
        {"empty.jpg", ""},
    };
    for (const Case& c : cases) {
        folder.Write(c.Name, c.Content);
        PictureResult result = LoadPicture(c.Name);
        EXPECT_FALSE(result.Ok()) << c.Name;
        EXPECT_NE(result.Error.find(c.Name), std::string::npos) << result.Error;
    }
}

// A JPEG loaded into a bitmap is decoded on first look: it must still show what the file held
// when it was loaded, opaque, and a header that cannot be read must refuse the load at once.
TEST_F(PictureTest, AJpegBitmapDecodesOnFirstLookWithTheLoadedPixels) {
    WriteJpeg(folder.Path() / "sky.jpg");
    Bitmap picture(2, 2, Colors::Lime);
    std::string error;
    ASSERT_TRUE(picture.LoadFromFile("sky.jpg", &error)) << error;
    std::filesystem::remove(folder.Path() / "sky.jpg");
    ASSERT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 8);
    Color left = Color::FromPixel(picture.RawPixel(2, 4));
    EXPECT_GT(left.R, 200);
    EXPECT_LT(left.B, 60);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(picture.RawPixel(x, 7) >> 24, 0xFFu) << x;

    Bitmap canvasTarget(16, 8, Colors::Black);
    Bitmap drawn;
    WriteJpeg(folder.Path() / "sky2.jpg");
    ASSERT_TRUE(drawn.LoadFromFile("sky2.jpg"));
    canvasTarget.GetCanvas().Draw(0, 0, drawn);
    EXPECT_EQ(canvasTarget.RawPixel(13, 4), drawn.RawPixel(13, 4) | 0xFF000000u);

    folder.Write("head.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + "garbage");
    Bitmap kept(3, 3, Colors::Blue);
    EXPECT_FALSE(kept.LoadFromFile("head.jpg", &error));
    EXPECT_NE(error.find("head.jpg"), std::string::npos) << error;
    EXPECT_EQ(kept.Width(), 3);
    EXPECT_EQ(Color::FromPixel(kept.RawPixel(1, 1)), Colors::Blue);
}

std::vector<uint32_t> PixelsOf(const Bitmap& picture) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < picture.Height(); ++y)
        pixels.insert(pixels.end(), picture.Row(y), picture.Row(y) + picture.Width());
    return pixels;
}

// A hidden screen gives back the pixels of its pictures: they come back from the file as they
// were, whatever the file's kind; a picture drawn on keeps its drawing.
TEST_F(PictureTest, AForgottenPictureIsReadAgainAndADrawnOneKeepsItsDrawing) {
    WriteJpeg(folder.Path() / "sky.jpg");
    WriteGif(folder.Path() / "mark.gif");
    Bitmap source(5, 4, Colors::Teal);
    source.SetRawPixel(1, 1, Colors::Yellow.ToPixel());
    ASSERT_EQ(SDL_SaveBMP(source.Surface(), (folder.Path() / "panel.bmp").c_str()), 0);
    for (const char* file : {"sky.jpg", "mark.gif", "panel.bmp"}) {
        Bitmap picture;
        ASSERT_TRUE(picture.LoadFromFile(file)) << file;
        const std::vector<uint32_t> loaded = PixelsOf(picture);
        picture.ForgetPixels();
        EXPECT_EQ(PixelsOf(picture), loaded) << file;

        Bitmap drawn;
        ASSERT_TRUE(drawn.LoadFromFile(file)) << file;
        drawn.GetCanvas().Brush.Color = Colors::Fuchsia;
        drawn.GetCanvas().FillRect(Rect{0, 0, 2, 2});
        const std::vector<uint32_t> withDrawing = PixelsOf(drawn);
        drawn.ForgetPixels();
        EXPECT_EQ(PixelsOf(drawn), withDrawing) << file;
    }

    // Given back indeed: once the file is gone the picture cannot come again.
    Bitmap gone;
    ASSERT_TRUE(gone.LoadFromFile("panel.bmp"));
    ASSERT_EQ(gone.Width(), 5);
    gone.ForgetPixels();
    std::filesystem::remove(folder.Path() / "panel.bmp");
    EXPECT_TRUE(gone.Empty());

    Bitmap made(3, 3, Colors::Lime);
    made.ForgetPixels();
    EXPECT_EQ(Color::FromPixel(made.RawPixel(2, 2)), Colors::Lime);
}

// A 24-bit BMP as SDL writes it (rows bottom up, each padded to four bytes), every pixel its own
// colour.
std::vector<uint8_t> WriteBmp24(const std::filesystem::path& file, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = static_cast<uint8_t>(40 * x + 7 * y + 90 * c);
    }
    SDL_SaveBMP(surface, file.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same picture with its rows stored top down, as a negative height says.
std::vector<uint8_t> TopDown(std::vector<uint8_t> bytes, int width, int height) {
    const size_t offset = bytes[10] | bytes[11] << 8, rowBytes = (width * 3 + 3) & ~3;
    std::vector<uint8_t> rows(bytes.begin() + offset, bytes.end());
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + (height - 1 - y) * rowBytes, rowBytes,
                    bytes.begin() + offset + y * rowBytes);
    const uint32_t negative = static_cast<uint32_t>(-height);
    for (int i = 0; i < 4; ++i) bytes[22 + i] = static_cast<uint8_t>(negative >> (8 * i));
    return bytes;
}

// The game's own pictures are read without SDL: every padding of a row and both row orders must
// give the pixels SDL's reader gives, opaque; a file cut short must still be refused at loading.
TEST_F(PictureTest, Plain24BitBmpsReadAsSdlReadsThem) {
    for (int width : {1, 2, 3, 4, 5}) {
        const int height = 3;
        std::vector<uint8_t> bytes = WriteBmp24(folder.Path() / "pic.bmp", width, height);
        ASSERT_EQ(bytes[28], 24) << "SDL wrote no 24-bit BMP";
        SDL_Surface* loaded = SDL_LoadBMP((folder.Path() / "pic.bmp").c_str());
        ASSERT_NE(loaded, nullptr);
        Bitmap expected(loaded);
        for (bool topDown : {false, true}) {
            Bitmap picture;
            ASSERT_EQ(DecodeBmp(topDown ? TopDown(bytes, width, height) : bytes, picture), "");
            ASSERT_EQ(picture.Width(), width);
            ASSERT_EQ(picture.Height(), height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    EXPECT_EQ(picture.RawPixel(x, y), expected.RawPixel(x, y) | 0xFF000000u)
                        << width << " wide, " << (topDown ? "top down" : "bottom up") << " at " << x
                        << "," << y;
        }
        bytes.resize(bytes.size() - 1);
        folder.Write("cut.bmp", std::string(bytes.begin(), bytes.end()));
        Bitmap kept(2, 2, Colors::Blue);
        EXPECT_FALSE(kept.LoadFromFile("cut.bmp")) << width;
        EXPECT_EQ(kept.Width(), 2);
    }
}

// Large files are decoded straight from the mapped file rather than from a copy: the same pixels,
// and a large file cut short is refused all the same.
TEST_F(PictureTest, ALargePictureReadsTheSameFromItsMappedFile) {
    const int width = 400, height = 250;  // 300,054 bytes
    std::vector<uint8_t> bytes = WriteBmp24(folder.Path() / "large.bmp", width, height);
    ASSERT_GT(bytes.size(), 256u * 1024u);
    Bitmap expected;
    ASSERT_EQ(DecodeBmp(bytes, expected), "");
    PictureResult loaded = LoadPicture("large.bmp");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error;
    ASSERT_EQ(loaded.Picture.Width(), width);
    ASSERT_EQ(loaded.Picture.Height(), height);
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 3)
            ASSERT_EQ(loaded.Picture.RawPixel(x, y), expected.RawPixel(x, y)) << x << "," << y;

    bytes.resize(bytes.size() - 1000);
    folder.Write("large.bmp", std::string(bytes.begin(), bytes.end()));
    PictureResult cut = LoadPicture("large.bmp");
    EXPECT_FALSE(cut.Ok());
    EXPECT_NE(cut.Error.find("large.bmp"), std::string::npos) << cut.Error;
}

// Pictures decoded ahead on another thread go to the first load of their path, and only to it;
// a missing one is refused as a load would refuse it, leaving the bitmap as it was.
TEST_F(PictureTest, PicturesDecodedAheadGoToTheFirstLoadOfTheirPath) {
    WriteJpeg(folder.Path() / "sky.jpg");
    DecodePicturesAhead({"sky.jpg", "gone.bmp"});
    Bitmap sky;
    ASSERT_TRUE(sky.LoadFromFile("sky.jpg"));
    EXPECT_EQ(sky.Width(), 16);
    EXPECT_GT(Color::FromPixel(sky.RawPixel(2, 4)).R, 200);
    EXPECT_FALSE(TakePictureAhead("sky.jpg").has_value());

    Bitmap kept(3, 3, Colors::Blue);
    std::string error;
    EXPECT_FALSE(kept.LoadFromFile("gone.bmp", &error));
    EXPECT_NE(error.find("gone.bmp"), std::string::npos) << error;
    EXPECT_EQ(kept.Width(), 3);
}

// An empty file has no bytes at all to read from (a fault the fuzzing of the GIF decoder found).
TEST_F(PictureTest, EveryDecoderRefusesAnEmptyFile) {
    const std::vector<uint8_t> nothing;
    for (auto decode : {DecodeBmp, DecodeJpeg, DecodeGif}) {
        Bitmap picture;
        EXPECT_FALSE(decode(nothing, picture).empty());
        EXPECT_TRUE(picture.Empty());
    }
}

}  // namespace
}  // namespace marrowby
