#pragma once

#include <filesystem>

namespace duskrun {

/// Where the game's files are.
class Paths {
public:
    /// The folder of the running program. What the build renders, such as sound, lies there.
    static const std::filesystem::path& Program();
    /// Tables, texts and art: the nearest folder "content" at or above the program's, unless another is set.
    static const std::filesystem::path& Content();
    /// The player's files. Empty until it is set.
    static const std::filesystem::path& Data();

    static void SetContent(std::filesystem::path folder);
    static void SetData(std::filesystem::path folder);
};

}  // namespace duskrun
