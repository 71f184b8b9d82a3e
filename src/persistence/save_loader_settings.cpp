/*
 * Settings and reached checkpoints each live under their own key in the save file and are cached
 * after the first read, while the install time, play counters and unlocked menus are part of the
 * player data. When a keyed record is absent or cannot be read, a new one is created, cached and
 * written at once. Changes are made on the cached object first and then written out whole.
 */
#include "engine/core/log.h"
#include "engine/ui/localization.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"
#include "services/device_info.h"

namespace duskrun {
namespace {

/// The record under a key; null when there is none, or none that can be read.
template <class T>
std::shared_ptr<T> TryRead(SaveFile& file, const char* key) {
    // The key test, the read and the parsing all sit inside the try, so a damaged record ends up
    // as null just like an absent one, and the caller's path for a new record handles both.
    try {
        if (file.HasKey(key)) return std::make_shared<T>(FromRecordText<T>(file.Read(key)));
    } catch (const std::exception& error) {
        LogWarning("{} is unreadable and starts afresh: {}", key, error.what());
    }
    return nullptr;
}

}  // namespace

// The reference points into the cached object. Calling Load_SettingData again replaces that
// object, so do not hold the reference across a reload.
SettingData& SaveLoader::Settings() {
    if (!settingData_Loaded) Load_SettingData();
    return *settingData_Loaded;
}

void SaveLoader::Load_SettingData() {
    settingData_Loaded = TryRead<SettingData>(File(), key_setting);
    if (settingData_Loaded) return;
    settingData_Loaded = CreateAndSaveNewSettingData();
    Log("SettingData not none... create new settingData");
}

// The device language matters only here, when a record is first made; any language other than
// Japanese leaves the default index. It is applied only if Localization has it.
std::shared_ptr<SettingData> SaveLoader::CreateAndSaveNewSettingData() {
    auto settings = std::make_shared<SettingData>();
    if (DeviceInfo::IsSystemLanguageJapanese()) settings->index_language = SettingData::kJapanese;
    if (Localization::HasLanguage(settings->LanguageName())) Localization::SetLanguage(settings->LanguageName());
    WriteNewKey(key_setting, ToRecordText(*settings));
    return settings;
}

void SaveLoader::Save(const SettingData& settings) { WriteKey(key_setting, ToRecordText(settings)); }

void SaveLoader::Save_SettingChange(SettingType type, bool changedState) {
    SettingData& settings = Settings();
    switch (type) {
        case SettingType::SE: settings.SE = changedState; break;
        case SettingType::BGM: settings.BGM = changedState; break;
        case SettingType::Vibration: settings.vibration = changedState; break;
        // A language is not an on/off value, so this overload leaves it alone; the record is still
        // written.
        case SettingType::Language: break;
    }
    Save(settings);
}

// The argument's type picks the overload: an int changes the language and nothing else. Passing 1
// for SE, for example, saves the settings with SE as it was, whereas true would switch it on.
void SaveLoader::Save_SettingChange(SettingType type, int changedState) {
    if (type == SettingType::Language) Settings().index_language = changedState;
    Save(Settings());
}

// Reads the file even when a set is already cached, and replaces the cached one.
std::shared_ptr<CheckpointSet> SaveLoader::Load_CheckpointData() {
    checkpointData_Loaded = TryRead<CheckpointSet>(File(), key_checkpoint);
    if (!checkpointData_Loaded) {
        checkpointData_Loaded = std::make_shared<CheckpointSet>();
        WriteNewKey(key_checkpoint, ToRecordText(*checkpointData_Loaded));
    }
    return checkpointData_Loaded;
}

void SaveLoader::CheckPointAnalytics(CheckpointEnum checkpoint) {
    if (!checkpointData_Loaded) Load_CheckpointData();
    const std::string name = CheckpointName(checkpoint);
    if (checkpointData_Loaded->contains(name)) return;
    // Storing comes before reporting. A checkpoint that could not be written is not reported here,
    // and one that was written is skipped by the check above, even after a restart.
    try {
        AddAndSaveCheckpointData(checkpoint);
    } catch (const std::runtime_error& error) {
        // The kill or the upgrade that reached the checkpoint must still go through.
        return LogError("The checkpoint {} was not stored: {}", name, error.what());
    }
    PublisherAnalytics::Checkpoint(name);
}

void SaveLoader::AddAndSaveCheckpointData(CheckpointEnum checkpoint) {
    if (!checkpointData_Loaded) Load_CheckpointData();
    checkpointData_Loaded->insert(CheckpointName(checkpoint));
    WriteKey(key_checkpoint, ToRecordText(*checkpointData_Loaded));
}

// When the stored text gives no time, the assumed one is put into the player data so that later
// calls agree with it. Nothing is saved here; the next Save of the player data writes it.
DateTime SaveLoader::Get_InstallTime() {
    if (const auto installed = TryFromTickText(Player().installtime)) return *installed;
    const DateTime assumed = AssumedInstallTime();
    Player().installtime = ToTickText(assumed);
    return assumed;
}

DateTime SaveLoader::AssumedInstallTime() { return DateTime::From(2023, 3, 8); }

int SaveLoader::Get_TotalRewardAdPlayCount() { return Player().logData.playRewardAdCount; }

void SaveLoader::Save_AddRewardAdCount() {
    Player().logData.playRewardAdCount++;
    Save();
}

int SaveLoader::Get_GamePlayTotalCount() { return Player().logData.gamePlayCount; }

void SaveLoader::Save_GamePlayTotalCount() {
    Player().logData.gamePlayCount++;
    Save();
}

// Replaces the count instead of adding to it; RestartDailyOffers sets it back to 0.
void SaveLoader::Save_DailyEvent(int playCount) {
    Player().dailyEventPlayCount = playCount;
    Save();
}

bool SaveLoader::Get_IsAlreadyUnlock(const std::string& target) {
    return ListHolds(Player().alreadyUnlockMenuIds, target);
}

void SaveLoader::Save_UnlockMenu(const std::string& target) {
    Player().alreadyUnlockMenuIds.push_back(target);
    Save();
}

}  // namespace duskrun
