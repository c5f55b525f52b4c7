// The manifest: one list of every file the game folder must hold, with its kind, its size and
// the function that makes its bytes.
#include "tools/assetgen/Manifest.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "tools/assetgen/BmpWriter.h"
#include "tools/assetgen/PictureEncoders.h"

namespace marrowby::assetgen {

namespace {

// The order of these calls fixes the order of the manifest's entries.
std::vector<Asset> BuildManifest() {
    std::vector<Asset> assets;
    AddUnitPictures(assets);
    AddBackgrounds(assets);
    AddLabels(assets);
    AddMoneyPictures(assets);
    AddStationPictures(assets);
    AddFlightPictures(assets);
    AddFlags(assets);
    AddIntroPictures(assets);
    AddQuickHelp(assets);
    AddSounds(assets);
    AddDataFiles(assets);
    AddMapFiles(assets);
    return assets;
}

// A maker that throws is reported on standard error, and only this entry fails; the caller goes on
// with the others. For executable entries, execute bits are added for owner, group and others on
// top of the existing permissions. The error_code overload reports failure instead of throwing.
bool WriteAsset(const std::filesystem::path& gameFolder, const Asset& asset) {
    std::filesystem::path path = DiskPath(gameFolder, asset.GamePath);
    std::vector<uint8_t> bytes;
    try {
        bytes = asset.Make();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "assetgen: %s: %s\n", asset.GamePath.c_str(), failure.what());
        return false;
    }
    if (!WriteFileBytes(path, bytes)) return false;
    if (asset.Executable) {
        std::error_code error;
        using std::filesystem::perms;
        std::filesystem::permissions(path,
                                     perms::owner_exec | perms::group_exec | perms::others_exec,
                                     std::filesystem::perm_options::add, error);
        if (error) {
            std::fprintf(stderr, "assetgen: cannot make %s executable\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

// The manifest is built once, on the first call. The local static's initialisation is thread-safe,
// and WriteManifestFiles fetches it before it starts any thread.
const std::vector<Asset>& GameFolderManifest() {
    static const std::vector<Asset> manifest = BuildManifest();
    return manifest;
}

Asset PictureAsset(std::string gamePath, AssetKind kind, int width, int height,
                   std::function<Raster()> draw) {
    Asset asset{std::move(gamePath), kind, width, height, false, {}};
    std::string name = asset.GamePath;
    // The size check turns a raster drawn at the wrong size into an exception, which WriteAsset
    // catches and reports. Kinds other than Jpeg and Gif are encoded as BMP.
    asset.Make = [kind, width, height, name, draw = std::move(draw)]() {
        Raster picture = draw();
        if (picture.Width() != width || picture.Height() != height) {
            throw std::runtime_error("drawn at " + std::to_string(picture.Width()) + "x" +
                                     std::to_string(picture.Height()) + " instead of " +
                                     std::to_string(width) + "x" + std::to_string(height));
        }
        switch (kind) {
            case AssetKind::Jpeg:
                return EncodeJpeg(picture);
            case AssetKind::Gif:
                return EncodeGif(picture);
            default:
                return EncodeBmp(picture);
        }
    };
    return asset;
}

std::filesystem::path DiskPath(const std::filesystem::path& gameFolder, std::string_view gamePath) {
    std::filesystem::path path = gameFolder;
    std::string part;
    for (size_t i = 0; i <= gamePath.size(); ++i) {
        if (i == gamePath.size() || gamePath[i] == '\\' || gamePath[i] == '/') {
            if (!part.empty()) path /= part;
            part.clear();
        } else {
            part += gamePath[i];
        }
    }
    return path;
}

bool WriteManifestFiles(const std::filesystem::path& gameFolder) {
    const std::vector<Asset>& assets = GameFolderManifest();
    std::atomic<size_t> next{0};
    std::atomic<bool> allWritten{true};
    auto work = [&]() {
        // Each worker claims the next index from the shared atomic counter, so each entry is
        // written by exactly one thread. Entries with no maker are skipped, and a failure only
        // clears the flag.
        for (size_t i = next++; i < assets.size(); i = next++) {
            if (assets[i].Make && !WriteAsset(gameFolder, assets[i])) allWritten = false;
        }
    };
    // hardware_concurrency may return 0, hence the floor of 2. The calling thread is one of the
    // workers, so it starts threadCount - 1 extra threads.
    unsigned threadCount = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < threadCount; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return allWritten;
}

}  // namespace marrowby::assetgen
