// The flag image list, made from the public-domain 16x11 flag pictures of the famfamfam-flag-png
// package, and the marking colours that unit pictures take from their origin's flag.
#include "tools/assetgen/Flags.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

#include "game/state/Country.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PictureEncoders.h"

namespace marrowby::assetgen {

namespace {

// The folder that holds the 16x11 source pictures. ReadFlag appends "<code>.png" to it.
constexpr std::string_view FlagFolder = "/usr/share/flags/countries/16x11";

// The picture of every country, by country number (row k - 1 is country k). Flags of the period:
// Yugoslavia flies the blue-white-red tricolour (cs), Burma its old flag (mm).
constexpr std::array<std::string_view, CountryCount> CountryFlagFiles = {
    "no", "se", "fi", "dk", "fr", "de", "be", "nl", "gb", "ie",  // 1..10
    "es", "pt", "it", "gr", "cs", "bg", "ro", "hu", "at", "ch",  // 11..20
    "ua", "by", "ee", "lv", "lt", "ru", "cz", "pl", "us", "mx",  // 21..30
    "gt", "sv", "bz", "hn", "ni", "cr", "pa", "cu", "ca", "jm",  // 31..40
    "ht", "do", "bs", "ve", "co", "gy", "sr", "nz", "ec", "pe",  // 41..50
    "br", "bo", "py", "cl", "ar", "uy", "tr", "sy", "il", "jo",  // 51..60
    "iq", "sa", "kw", "ye", "om", "ir", "ae", "uz", "tj", "tm",  // 61..70
    "az", "kz", "af", "pk", "in", "lk", "bd", "mm", "th", "kh",  // 71..80
    "vn", "ph", "cn", "mn", "tw", "kr", "kp", "jp", "my", "id",  // 81..90
    "au", "ma", "dz", "tn", "ly", "eg", "mr", "ml", "ne", "td",  // 91..100
    "sd", "et", "so", "gn", "gh", "ng", "cm", "cd", "ke", "tz",  // 101..110
    "mz", "ao", "zm", "na", "bw", "za", "mg",                    // 111..117
};

// The one list place no country uses shows a flag of a land on the maps that is no game country.
constexpr std::string_view SpareFlagFile = "sk";

std::optional<Raster> ReadFlag(std::string_view code) {
    std::string error;
    std::filesystem::path path = std::filesystem::path(FlagFolder) / (std::string(code) + ".png");
    // White is passed to ReadPng as its colour argument. A failed read is reported with the
    // package's name and returns nothing.
    std::optional<Raster> flag = ReadPng(path, {255, 255, 255}, error);
    if (!flag) {
        std::fprintf(stderr, "assetgen: flag %s (package famfamfam-flag-png): %s\n", path.c_str(),
                     error.c_str());
    }
    return flag;
}

// This is a Manhattan distance over the three channels, ranging from 0 for equal colours to 765
// for black against white.
int ColourDistance(Rgb a, Rgb b) {
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

Raster FlagList() {
    Raster list(FlagListCount * FlagCellWidth, FlagCellHeight, {255, 255, 255});
    // byIndex maps flag-list places 1..118 to file names; slot 0 stays unused. Indices outside
    // 1..118 are ignored. When two countries share an index, the later country's file wins. Places
    // that no country claims stay empty and get the spare flag.
    std::array<std::string_view, FlagListCount + 1> byIndex{};
    for (int country = 1; country <= CountryCount; ++country) {
        int index = CountrySources[country - 1].FlagIndex;
        if (index >= 1 && index <= FlagListCount) byIndex[index] = FlagSourceFile(country);
    }
    for (int index = 1; index <= FlagListCount; ++index) {
        std::string_view code = byIndex[index].empty() ? SpareFlagFile : byIndex[index];
        // FlagSourceFile returns "no.png", but ReadFlag appends ".png" itself, so the extension is
        // cut off here. The spare code has no dot, so find returns npos and substr keeps the whole
        // code.
        std::optional<Raster> flag = ReadFlag(code.substr(0, code.find('.')));
        // A single unreadable picture aborts the entire list, after ReadFlag has printed its
        // message.
        if (!flag) throw std::runtime_error("missing flag picture");
        // Each 16x11 source is scaled to its 20x13 cell. Index 1 starts at x 0 and index 118 at x
        // 2340.
        list.Draw(flag->Resized(FlagCellWidth, FlagCellHeight), (index - 1) * FlagCellWidth, 0);
    }
    return list;
}

}  // namespace

std::string_view FlagSourceFile(int country) {
    // The names are built once into a static array, so the string_views returned below stay valid
    // for the whole run.
    static const std::array<std::string, CountryCount> names = [] {
        std::array<std::string, CountryCount> result;
        for (int i = 0; i < CountryCount; ++i)
            result[i] = std::string(CountryFlagFiles[i]) + ".png";
        return result;
    }();
    if (country < 1 || country > CountryCount) return {};
    return names[country - 1];
}

std::optional<Raster> CountryFlag(int country) {
    if (country < 1 || country > CountryCount) return std::nullopt;
    return ReadFlag(CountryFlagFiles[country - 1]);
}

// Results are memoised per place under a mutex. The lock is held during the file read as well, so
// concurrent calls run one at a time. Neutral pairs for unreadable flags and invalid places are
// cached the same way.
std::array<Rgb, 2> MarkingColours(int place) {
    static std::mutex guard;
    static std::map<int, std::array<Rgb, 2>> known;
    std::lock_guard lock(guard);
    if (auto found = known.find(place); found != known.end()) return found->second;
    std::array<Rgb, 2> colours = {Rgb{235, 235, 235}, Rgb{40, 40, 40}};
    if (std::optional<Raster> flag = CountryFlag(place)) {
        std::map<uint32_t, int> counts;
        // The one-pixel border is skipped. A 16x11 flag therefore contributes its inner 14x9 = 126
        // pixels.
        for (int y = 1; y < flag->Height() - 1; ++y) {
            for (int x = 1; x < flag->Width() - 1; ++x) {
                Rgb c = flag->At(x, y);
                // Each channel is cut to 4 bits and packed into a 12-bit key, so nearby shades
                // count together. For example, (200, 30, 30) becomes 12, 1, 1, which is key 0xC11.
                ++counts[(uint32_t(c.R / 16) << 8) | (uint32_t(c.G / 16) << 4) | (c.B / 16)];
            }
        }
        std::vector<std::pair<int, uint32_t>> ranked;
        // Counts are negated so that an ascending sort puts the most frequent colour first. Ties
        // go to the smaller key.
        for (auto [key, count] : counts) ranked.push_back({-count, key});
        std::sort(ranked.begin(), ranked.end());
        auto colourOf = [](uint32_t key) {
            // A key is turned back into the centre of its bucket: level 12 gives 12 * 16 + 8 =
            // 200.
            return Rgb{uint8_t((key >> 8) * 16 + 8), uint8_t(((key >> 4) & 15) * 16 + 8),
                       uint8_t((key & 15) * 16 + 8)};
        };
        colours[0] = colourOf(ranked[0].second);
        // This near-black or near-white pair is only the fallback. It is used when no ranked
        // colour differs from the main one by more than 150.
        colours[1] = Luma(colours[0]) > 0.6 ? Rgb{30, 30, 30} : Rgb{240, 240, 240};
        for (size_t i = 1; i < ranked.size(); ++i) {
            // The first colour, in order of frequency, that lies more than 150 from the main
            // colour becomes the second colour. For example, red (200, 24, 24) against white (248,
            // 248, 248) is 48 + 224 + 224 = 496 apart.
            if (ColourDistance(colourOf(ranked[i].second), colours[0]) > 150) {
                colours[1] = colourOf(ranked[i].second);
                break;
            }
        }
    }
    known[place] = colours;
    return colours;
}

void AddFlags(std::vector<Asset>& assets) {
    // The list is registered as a 2360x13 BMP. FlagList is passed as the drawing function.
    assets.push_back(PictureAsset(std::string(FlagListFile), AssetKind::Bmp,
                                  FlagListCount * FlagCellWidth, FlagCellHeight, FlagList));
}

}  // namespace marrowby::assetgen
