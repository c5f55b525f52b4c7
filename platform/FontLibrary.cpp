// Font lookup (the free fonts' known files first, then fontconfig) and a store of opened fonts.
#include "platform/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <tuple>

#include "platform/LoadedLibrary.h"
#include "platform/TextLibrary.h"
#include "platform/WorkAhead.h"

#ifndef MARROWBY_FONTCONFIG_LIBRARY
#define MARROWBY_FONTCONFIG_LIBRARY "libfontconfig.so.1"
#endif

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

// fontconfig, loaded when a font is not where the free fonts' package puts it: linked, it would
// bring FreeType and its libraries into every start.
struct Fontconfig {
    decltype(&FcInit) Init = nullptr;
    decltype(&FcPatternCreate) PatternCreate = nullptr;
    decltype(&FcPatternAddString) PatternAddString = nullptr;
    decltype(&FcPatternAddInteger) PatternAddInteger = nullptr;
    decltype(&FcPatternAddBool) PatternAddBool = nullptr;
    decltype(&FcConfigSubstitute) ConfigSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) DefaultSubstitute = nullptr;
    decltype(&FcFontMatch) FontMatch = nullptr;
    decltype(&FcPatternGetString) PatternGetString = nullptr;
    decltype(&FcPatternDestroy) PatternDestroy = nullptr;
};

bool FindFontconfig(void* library, Fontconfig& fc) {
    return FindFunction(library, "FcInit", fc.Init) &&
           FindFunction(library, "FcPatternCreate", fc.PatternCreate) &&
           FindFunction(library, "FcPatternAddString", fc.PatternAddString) &&
           FindFunction(library, "FcPatternAddInteger", fc.PatternAddInteger) &&
           FindFunction(library, "FcPatternAddBool", fc.PatternAddBool) &&
           FindFunction(library, "FcConfigSubstitute", fc.ConfigSubstitute) &&
           FindFunction(library, "FcDefaultSubstitute", fc.DefaultSubstitute) &&
           FindFunction(library, "FcFontMatch", fc.FontMatch) &&
           FindFunction(library, "FcPatternGetString", fc.PatternGetString) &&
           FindFunction(library, "FcPatternDestroy", fc.PatternDestroy);
}

const Fontconfig* LoadFontconfig() {
    return LoadedFunctions(MARROWBY_FONTCONFIG_LIBRARY, "fonts: no fontconfig", FindFontconfig);
}

using FileKey = std::tuple<std::string, bool, bool>;
using FontKey = std::tuple<std::string, int, int>;

// The fonts found and opened so far. Only one thread uses it at a time: the one opening fonts
// ahead, else the main thread, which waits for that one first.
struct FontStore {
    std::map<FileKey, std::string> FileNames;
    // A font file's bytes, read once for all its sizes and kept while its fonts are open.
    std::map<std::string, std::vector<uint8_t>> FileBytes;
    std::map<FontKey, TTF_Font*> Fonts;
    Ahead<void> FontsAhead;  // the fonts asked for ahead
};

FontStore& Store() {
    static FontStore store;
    return store;
}

void WaitForFontsAhead() {
    FontStore& store = Store();
    if (store.FontsAhead.Pending()) store.FontsAhead.Take();
}

std::string FindFontFile(const std::string& windowsName, bool bold, bool italic) {
    auto& files = Store().FileNames;
    FileKey key{Upper(windowsName), bold, italic};
    auto found = files.find(key);
    if (found != files.end()) return found->second;
    const std::string family = FontFamilyFor(windowsName);
    std::string file = KnownFontFile(family, bold, italic);
    if (file.empty()) file = FontconfigFileFor(family, bold, italic);
    files.emplace(key, file);
    return file;
}

// The file's bytes, read on first use; null when it cannot be read. FreeType reads a font from
// memory without a system call for every glyph, and every size shares the one copy.
const std::vector<uint8_t>* FontFileBytes(const std::string& file) {
    auto& bytes = Store().FileBytes;
    auto found = bytes.find(file);
    if (found != bytes.end()) return &found->second;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return nullptr;
    const std::streamoff size = stream.tellg();
    if (size <= 0) return nullptr;
    std::vector<uint8_t> read(static_cast<size_t>(size));
    stream.seekg(0);
    if (!stream.read(reinterpret_cast<char*>(read.data()), size)) return nullptr;
    return &bytes.emplace(file, std::move(read)).first->second;
}

TTF_Font* OpenFontFile(const TextFunctions& text, const std::string& file, int pixelSize,
                       int style) {
    const std::vector<uint8_t>* bytes = FontFileBytes(file);
    if (!bytes) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    TTF_Font* opened = source ? text.OpenFontFrom(source, 1, pixelSize) : nullptr;
    if (opened) {
        text.SetFontStyle(opened, style);
        text.SetFontHinting(opened, TTF_HINTING_NORMAL);
    }
    return opened;
}

TTF_Font* FindOrOpenFont(const Font& font) {
    const TextFunctions* text = TextLibrary();
    if (!text) return nullptr;
    std::string file = FindFontFile(font.Name, font.Bold, font.Italic);
    int style = font.Underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL;
    auto& fonts = Store().Fonts;
    FontKey key{file, font.PixelSize(), style};
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    TTF_Font* opened = file.empty() ? nullptr : OpenFontFile(*text, file, font.PixelSize(), style);
    fonts.emplace(key, opened);
    return opened;
}
}  // namespace

std::string FontconfigFileFor(const std::string& family, bool bold, bool italic) {
    const Fontconfig* fc = LoadFontconfig();
    if (!fc || !fc->Init()) return {};
    FcPattern* pattern = fc->PatternCreate();
    fc->PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    fc->PatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc->PatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    fc->PatternAddBool(pattern, FC_SCALABLE, FcTrue);
    fc->ConfigSubstitute(nullptr, pattern, FcMatchPattern);
    fc->DefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc->FontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && fc->PatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
    }
    if (match) fc->PatternDestroy(match);
    fc->PatternDestroy(pattern);
    return file;
}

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
    WaitForFontsAhead();
    return FindFontFile(windowsName, bold, italic);
}

TTF_Font* OpenFont(const Font& font) {
    // Text is drawn a word at a time, mostly in the font of the word before.
    static Font lastAsked;
    static TTF_Font* lastOpened = nullptr;
    if (lastOpened && font.Name == lastAsked.Name && font.Bold == lastAsked.Bold &&
        font.Italic == lastAsked.Italic && font.Underline == lastAsked.Underline &&
        font.Size() == lastAsked.Size())
        return lastOpened;
    WaitForFontsAhead();
    lastOpened = FindOrOpenFont(font);
    lastAsked = font;
    return lastOpened;
}

void OpenFontsAhead(std::vector<Font> fonts) {
    FontStore& store = Store();
    WaitForFontsAhead();
    store.FontsAhead = Ahead<void>([fonts = std::move(fonts)] {
        TextLibrary();
        for (const Font& font : fonts) FindOrOpenFont(font);
    });
}

}  // namespace marrowby
