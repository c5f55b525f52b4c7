// Sound effects: which wave file belongs to a unit, and playing it.
#include "game/state/SoundEffects.h"

#include <string_view>

#include "game/state/GameState.h"

namespace marrowby {

namespace {

struct SoundRow {
    int Key;  // group x 10 + subtype
    std::string_view File;
};

// Lookup scans the rows in order and takes the first matching key; different keys may name the
// same file, as 23 and 24 do, so several units can share one sound.
constexpr SoundRow SoundRows[] = {
    {21, "1_rafal.WAV"}, {22, "1_art20.WAV"}, {23, "1_art26.WAV"}, {24, "1_art26.WAV"},
    {25, "1_art25.WAV"}, {26, "1_art30.WAV"}, {31, "1_jet.WAV"},   {32, "1_jet.WAV"},
    {33, "1_jet.WAV"},   {34, "1_MGun4.WAV"}, {35, "1_jetF.WAV"},  {36, "1_jetF.WAV"},
    {37, "1_jetB.WAV"},  {41, "1_kiss.WAV"},  {42, "1_kiss.WAV"},  {43, "1_LAW.WAV"},
    {51, "1_crimi.WAV"}, {52, "1_crimi.WAV"}, {53, "1_Mgun3.WAV"}, {54, "1_Mgun1.WAV"},
    {55, "1_Mgun1.WAV"}, {56, "1_Mgun2.WAV"}, {57, "1_agent.WAV"}, {58, "1_art05.WAV"},
    {59, "1_art05.WAV"},
};

constexpr std::string_view SoundFolder = "\\EFF\\";
constexpr std::string_view ClickFile = "1CLICK.wav";

}  // namespace

std::string SoundEffectPath(const GameState& game, int id) {
    if (id == ClickSoundId) return std::string(SoundFolder) + std::string(ClickFile);
    // A non-catalog id returns empty before `game.Entry` is consulted, so only catalog ids reach
    // the entry lookup.
    if (!IsCatalogId(id)) return {};
    const CatalogRec& entry = game.Entry(id);
    // For an entry of group 3 and subtype 4 the key is 34, whose row gives "\EFF\" followed by
    // that row's file; a key with no row yields an empty path.
    const int key = entry.Group * 10 + entry.Subtype;
    for (const SoundRow& row : SoundRows)
        if (row.Key == key) return std::string(SoundFolder) + std::string(row.File);
    return {};
}

void PlaySoundEffect(GameState& game, int id) {
    const std::string path = SoundEffectPath(game, id);
    // An empty path means the id has no sound, so the UI is not called at all.
    if (!path.empty()) game.Ui->PlaySound(path);
}

}  // namespace marrowby
