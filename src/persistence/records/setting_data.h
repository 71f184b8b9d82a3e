#pragma once

namespace duskrun {

enum class SettingType { SE = 0, BGM = 1, Vibration = 2, Language = 3 };

/// What the player chose in the settings popup.
struct SettingData {
    static constexpr int kEnglish = 0;
    static constexpr int kJapanese = 1;

    bool SE = true;
    bool BGM = true;
    bool vibration = true;
    int index_language = kEnglish;

    /// The name by which the localization knows the chosen language.
    const char* LanguageName() const { return index_language == kJapanese ? "Japanese" : "English"; }
};

}  // namespace duskrun
