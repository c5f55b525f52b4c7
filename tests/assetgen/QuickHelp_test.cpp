// The quick-help pass: screenshots become the screens of their pictures, screens the game lacks
// keep their sketch, and a missing, unreadable or wrongly sized screenshot changes nothing.
#include "tools/assetgen/QuickHelp.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "GeneratedFolder.h"

namespace marrowby::assetgen {
namespace {

using testing::ReadBytes;

const std::vector<std::string> HelpFiles = {"QHELPmap.gif", "QHELPcom.gif", "QHELPbuy.gif",
                                            "QHELPstats.gif", "QHELPbase.gif"};
// A colour no sketch uses, filling the test's screenshots.
constexpr uint8_t Magenta[3] = {255, 0, 255};

// Share of the pixels inside the page's picture of the screen (at 12,44, 440 x 330) that are
// magenta; -1 when the file does not decode as a 700 x 525 GIF.
double MagentaShareOfScreen(const std::filesystem::path& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return -1;
    double share = -1;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1 && gif->SWidth == 700 &&
        gif->SHeight == 525) {
        const SavedImage& image = gif->SavedImages[0];
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        int magenta = 0, total = 0;
        for (int y = 44; y < 44 + 330; ++y) {
            for (int x = 12; x < 12 + 440; ++x, ++total) {
                const GifColorType& colour = map->Colors[image.RasterBits[y * 700 + x]];
                magenta += colour.Red == Magenta[0] && colour.Green == Magenta[1] &&
                           colour.Blue == Magenta[2];
            }
        }
        share = double(magenta) / total;
    }
    DGifCloseFile(gif, &error);
    return share;
}

void WriteFlatPng(const std::filesystem::path& path, int width, int height) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), Magenta, Magenta + 3);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr))
        << image.message;
}

class QuickHelpPass : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("marrowby-qhelp-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(Shots());
        for (const std::string& name : QuickHelpShotNames()) WriteFlatPng(Shots() / name, 800, 600);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path Game() const { return root_ / "game"; }
    std::filesystem::path Shots() const { return root_ / "shots"; }
    std::filesystem::path Help() const { return Game() / "HELP"; }

    std::filesystem::path root_;
};

TEST_F(QuickHelpPass, ShotsBecomeTheScreensAndOnlyTheHelpPicturesAreWritten) {
    ASSERT_TRUE(WriteQuickHelp(Game(), Shots()));

    std::set<std::string> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Game()))
        if (entry.is_regular_file()) written.insert(entry.path().filename().string());
    EXPECT_EQ(written, std::set<std::string>(HelpFiles.begin(), HelpFiles.end()));

    // Every page comes from its screen's shot, framed and numbered on top.
    for (const std::string& file : HelpFiles) {
        double share = MagentaShareOfScreen(Help() / file);
        ASSERT_GE(share, 0) << file << " is not a 700x525 GIF";
        EXPECT_GT(share, 0.5) << file;
        EXPECT_LT(share, 0.99) << file << " has no call-outs on its screen";
    }
}

TEST_F(QuickHelpPass, ABadScreenshotLeavesThePicturesAlone) {
    struct Case {
        const char* What;
        void (*Spoil)(const std::filesystem::path& shot);
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path& shot) { std::filesystem::remove(shot); }},
        {"640x480", [](const std::filesystem::path& shot) { WriteFlatPng(shot, 640, 480); }},
        {"not a PNG",
         [](const std::filesystem::path& shot) { std::ofstream(shot) << "no picture here"; }},
    };
    // The pictures an earlier pass wrote; any write would replace these bytes.
    std::filesystem::create_directories(Help());
    for (const std::string& file : HelpFiles) std::ofstream(Help() / file) << "earlier " << file;

    for (const Case& spoiled : cases) {
        SCOPED_TRACE(spoiled.What);
        for (const std::string& name : QuickHelpShotNames()) WriteFlatPng(Shots() / name, 800, 600);
        // The last shot spoiled, so that every other picture could already have been made.
        spoiled.Spoil(Shots() / QuickHelpShotNames().back());
        EXPECT_FALSE(WriteQuickHelp(Game(), Shots()));
        for (const std::string& file : HelpFiles) {
            std::vector<uint8_t> bytes = ReadBytes(Help() / file);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "earlier " + file);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Help()), {}),
                  std::ptrdiff_t(HelpFiles.size()));
    }
}

}  // namespace
}  // namespace marrowby::assetgen
