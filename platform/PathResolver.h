// Turns the game's Windows-style paths ("\SLI\SCR\full\NEBO1.JPG") into paths under the game
// folder, matching each component case-insensitively because the data mixes letter case. What
// the player makes (saves under "\SAVE", the name and score files under "\BIN\BAZ") lands in
// the writable folder, which is the game folder itself unless the game is installed read-only.
#pragma once

#include <filesystem>
#include <string_view>

namespace marrowby {

class PathResolver {
  public:
    // `writableRoot` empty: the player's files stay in the game folder.
    explicit PathResolver(std::filesystem::path root, std::filesystem::path writableRoot = {});
    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& WritableRoot() const { return writableRoot_; }

    // Accepts "\A\b.c", "A/b.c", the root followed by such a path, or an absolute Linux path.
    // Components that exist are matched case-insensitively (an exact match wins); the first
    // missing component and the rest are kept as written, so new files land where expected.
    std::filesystem::path Resolve(std::string_view path) const;

  private:
    std::filesystem::path root_;
    std::filesystem::path writableRoot_;
};

// True for the game paths of files the player makes: "\SAVE\..." and "\BIN\BAZ\...", in any
// letter case.
bool IsPlayerFilePath(std::string_view path);

// The game folder of this run (the current directory unless set) and its resolver.
void SetGameFolder(const std::filesystem::path& folder);
// The game folder, with the player's files kept in `writableFolder`.
void SetGameFolders(const std::filesystem::path& folder,
                    const std::filesystem::path& writableFolder);
const PathResolver& GameFolderResolver();
std::filesystem::path ResolveGamePath(std::string_view path);

}  // namespace marrowby
