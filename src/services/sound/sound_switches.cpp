/*
 * Reads both switches from the loaded save on every call, so a changed setting counts from the
 * next sound on.
 */
#include "services/sound/sound_switches.h"

#include "persistence/save_loader.h"

namespace duskrun {
namespace {

// The member pointer selects which flag to read.
bool IsOn(bool SettingData::* setting) {
    if (!SaveLoader::Inst) return true;
    const SettingData* settings = SaveLoader::Inst->settingData_Loaded.get();
    return settings && settings->*setting;
}

}  // namespace

bool IsMusicOn() { return IsOn(&SettingData::BGM); }

bool AreEffectsOn() { return IsOn(&SettingData::SE); }

}  // namespace duskrun
