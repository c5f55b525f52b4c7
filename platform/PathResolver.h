// Turns the game's Windows-style paths ("\SLI\SCR\full\NEBO1.JPG") into paths under the game
// folder, matching each component case-insensitively because the data mixes letter case.
#pragma once

#include <filesystem>
#include <string_view>

namespace marrowby {

class PathResolver {
  public:
    explicit PathResolver(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    // Accepts "\A\b.c", "A/b.c", the root followed by such a path, or an absolute Linux path.
    // Components that exist are matched case-insensitively (an exact match wins); the first
    // missing component and the rest are kept as written, so new files land where expected.
    std::filesystem::path Resolve(std::string_view path) const;

  private:
    std::filesystem::path root_;
};

// The game folder of this run (the current directory unless set) and its resolver.
void SetGameFolder(const std::filesystem::path& folder);
const PathResolver& GameFolderResolver();
std::filesystem::path ResolveGamePath(std::string_view path);

}  // namespace marrowby
