// Font lookup through fontconfig and a cache of opened SDL_ttf fonts.
#include "platform/FontLibrary.h"

#include <fontconfig/fontconfig.h>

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

std::string QueryFontconfig(const std::string& family, bool bold, bool italic) {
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
    std::string file = QueryFontconfig(FontFamilyFor(windowsName), bold, italic);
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
