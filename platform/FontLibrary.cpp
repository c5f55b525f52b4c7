// Font lookup (the free fonts' known files first, then fontconfig) and a cache of opened
// SDL_ttf fonts.
#include "platform/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace marrowby {

namespace {
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Where the free fonts' package puts their files. Opening one of them directly spares the start
// fontconfig's set-up: reading its whole configuration and the caches of every font folder.
constexpr const char* KnownFontFolder = "/usr/share/fonts/truetype/liberation/";

// "Liberation Sans", bold -> "LiberationSans-Bold.ttf"; empty for a family not known here.
std::string KnownFontFileName(const std::string& family, bool bold, bool italic) {
    if (family.rfind("Liberation ", 0) != 0) return {};
    std::string name = family;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    const char* style =
        bold ? (italic ? "-BoldItalic" : "-Bold") : (italic ? "-Italic" : "-Regular");
    return name + style + ".ttf";
}

std::string KnownFontFile(const std::string& family, bool bold, bool italic) {
    const std::string name = KnownFontFileName(family, bold, italic);
    if (name.empty()) return {};
    std::string file = KnownFontFolder + name;
    return access(file.c_str(), R_OK) == 0 ? file : std::string();
}
}  // namespace

std::string FontconfigFileFor(const std::string& family, bool bold, bool italic) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

namespace {
void EnsureTtf() {
    if (!TTF_WasInit()) TTF_Init();
}
}  // namespace

std::string FontFamilyFor(const std::string& windowsName) {
    std::string name = Upper(windowsName);
    if (name == "ARIAL" || name == "MS SANS SERIF" || name == "TAHOMA" || name == "VERDANA")
        return "Liberation Sans";
    // "CURIER NEW" is how some of the game's screens spell it.
    if (name == "COURIER NEW" || name == "CURIER NEW" || name == "COURIER")
        return "Liberation Mono";
    if (name == "TIMES NEW ROMAN") return "Liberation Serif";
    return windowsName;
}

std::string FontFileFor(const std::string& windowsName, bool bold, bool italic) {
    using Key = std::tuple<std::string, bool, bool>;
    static std::map<Key, std::string> files;
    Key key{Upper(windowsName), bold, italic};
    auto found = files.find(key);
    if (found != files.end()) return found->second;
    const std::string family = FontFamilyFor(windowsName);
    std::string file = KnownFontFile(family, bold, italic);
    if (file.empty()) file = FontconfigFileFor(family, bold, italic);
    files.emplace(key, file);
    return file;
}

TTF_Font* OpenFont(const Font& font) {
    using Key = std::tuple<std::string, int, int>;
    static std::map<Key, TTF_Font*> fonts;
    // Text is drawn a word at a time, mostly in the font of the word before.
    static Font lastAsked;
    static TTF_Font* lastOpened = nullptr;
    if (lastOpened && font.Name == lastAsked.Name && font.Bold == lastAsked.Bold &&
        font.Italic == lastAsked.Italic && font.Underline == lastAsked.Underline &&
        font.Size() == lastAsked.Size())
        return lastOpened;
    EnsureTtf();
    std::string file = FontFileFor(font.Name, font.Bold, font.Italic);
    int style = font.Underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL;
    Key key{file, font.PixelSize(), style};
    auto found = fonts.find(key);
    if (found != fonts.end()) {
        lastAsked = font;
        lastOpened = found->second;
        return found->second;
    }
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), font.PixelSize());
    if (opened) {
        TTF_SetFontStyle(opened, style);
        TTF_SetFontHinting(opened, TTF_HINTING_NORMAL);
    }
    fonts.emplace(key, opened);
    lastAsked = font;
    lastOpened = opened;
    return opened;
}

}  // namespace marrowby
