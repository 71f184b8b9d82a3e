#pragma once

#include <string>

namespace duskrun {

/// Small numbers under names, kept in the data folder apart from the save. Every change is written at once; without a
/// data folder they last until the `World` ends.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);

    /// Drops what is in memory, so that the next use reads the file again.
    static void Unload();
};

}  // namespace duskrun
