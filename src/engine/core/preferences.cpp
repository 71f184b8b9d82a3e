/*
 * Keeps the preferences in a map that is read from the file on first use and written back whole
 * after a change. Everything reaches the map through `All`, which loads it when `loaded` is empty.
 * A failed read or write is logged, and the map in memory stays in use.
 */
#include "engine/core/preferences.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace duskrun {
namespace {

using Values = std::map<std::string, double>;

std::optional<Values> loaded;

/// A few mixer levels take a few hundred bytes; anything near this is not the game's.
constexpr size_t kMostBytes = 1 << 20;

std::filesystem::path File() { return Paths::Data() / "preferences.json"; }

Values& All() {
    if (loaded) return *loaded;
    // Set before the read, so a file that fails to parse leaves an empty map and is not tried
    // again at each call.
    loaded.emplace();
    if (!Paths::Data().empty()) RemoveLeftoverTemporaries(File());
    try {
        // A pipe at the name would hold the launch for good, and a device would be read without end.
        if (!Paths::Data().empty() && exists(File()))
            *loaded = nlohmann::json::parse(ReadRegularFile(File(), kMostBytes)).get<Values>();
    } catch (const std::exception& error) {
        LogError("Ignoring {}: {}", File().string(), error.what());
    }
    return *loaded;
}

void Store() {
    if (Paths::Data().empty()) return;
    try {
        WriteFileAtomically(File(), nlohmann::json(All()).dump(2));
    } catch (const std::exception& error) {
        LogError("The preferences were not stored: {}", error.what());
    }
}

template <class Number>
Number Get(const std::string& key, Number fallback) {
    const auto found = All().find(key);
    // Casting a number beyond the type's range is undefined: 3e9 asked for as an int gives the
    // fallback, while 2.7 gives 2.
    if (found == All().end() || std::abs(found->second) > std::numeric_limits<Number>::max()) return fallback;
    return static_cast<Number>(found->second);
}

void Set(const std::string& key, double value) {
    // An unchanged value costs no disk write. `contains` comes first because `[]` would insert a
    // missing key as 0.
    if (All().contains(key) && All()[key] == value) return;
    All()[key] = value;
    Store();
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return All().contains(key); }
int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    if (All().erase(key) > 0) Store();
}

void Preferences::Unload() { loaded.reset(); }

}  // namespace duskrun
