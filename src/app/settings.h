#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace duskrun {

struct WindowSize {
    int width = 540;
    int height = 960;

    /// Reads "WxH". Throws `std::invalid_argument` with a sentence for the player.
    static WindowSize Parse(std::string_view text);
};

/// Everything that can be chosen when the game is started.
struct Settings {
    /// Where the save, the preferences and the journals are kept.
    std::filesystem::path dataDir;
    /// Empty for the folder that the game was built with.
    std::filesystem::path contentDir;
    WindowSize size;
    /// "HOST[:PORT]", or "local" for a responder on loopback that serves the system's time.
    std::string timeServer = "local";
    /// Empty for the game's own first scene.
    std::string scene;
    bool dev = false;

    /// Saves written with one password cannot be read with another.
    std::string savePassword = "dusk4lantern27";
    std::string interstitialAdId = "test";
    std::string rewardAdId = "5d0c7e21a94b63f8";
    std::string bannerAdId = "b83f1a6c40de9257";
    std::string attributionKey;
    std::string termsUrl;
    std::string privacyUrl;
    /// The base address of the service that designers' sheets are fetched from; empty when there is none.
    std::string sheetAddress;
    /// The document there that holds the sheets.
    std::string sheetId;

    /// Reads the command line (without the program's name) and the settings file that it names; the command line wins.
    /// Gives nothing after printing the help. Throws `std::invalid_argument` with one line that says what to do.
    static std::optional<Settings> FromArguments(std::span<const char* const> arguments);
};

}  // namespace duskrun
