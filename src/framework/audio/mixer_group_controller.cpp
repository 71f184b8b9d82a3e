/*
 * Turns a group's volume percent and mute switch into one decibel level in the mixer. The setters
 * change reactive values, and the subscriptions made in Init write the level; storing a value is a
 * separate step that callSave asks for.
 */
#include "framework/audio/mixer_group_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/preferences.h"
#include "framework/audio/auto_audio_source.h"
#include "framework/audio/mixer_manager.h"

namespace duskrun {
namespace {

using Group = QXAudioMixerGroupController;

constexpr float kSilent = QXAudioMixerManager::MIXER_MUTE_VOLUME;
constexpr float kSpan = QXAudioMixerManager::MIXER_MAX_VOLUME - kSilent;

}  // namespace

bool Group::ByStoredPrefs::LoadMute(const Group& group) {
    // Only a stored 1 counts as muted; any other number reads as not muted.
    return AsBool(Preferences::GetInt(group.MuteKey(), AsInt(group.DefaultMute)));
}

void Group::ByStoredPrefs::SaveMute(const Group& group, bool mute) {
    Preferences::SetInt(group.MuteKey(), AsInt(mute));
}

int Group::ByStoredPrefs::LoadVolumeAsPercent(const Group& group) {
    return Preferences::GetInt(group.VolumeKey(), group.DefaultVolumePercent);
}

void Group::ByStoredPrefs::SaveVolumeAsPercent(const Group& group, int percent) {
    Preferences::SetInt(group.VolumeKey(), percent);
}

float Group::AsMixerVolume(int percent) {
    // Percents outside 0 to 100 are clamped: 130 gives the maximum level and -5 the mute level.
    return std::clamp(static_cast<float>(percent) / 100, 0.0f, 1.0f) * kSpan + kSilent;
}

int Group::AsPercent(float decibels) {
    // Rounds to the nearest percent, since float error can turn 70 into 69.99999, which the cast
    // alone would make 69.
    return static_cast<int>(std::nearbyint(std::clamp((decibels - kSilent) / kSpan, 0.0f, 1.0f) * 100));
}

int Group::VolumePercent() const {
    // A level that the mixer cannot supply reads as 0 percent.
    return AsPercent(QXAudioMixerManager::Inst()->AudioMixer.GetFloat(VolumeKey()).value_or(kSilent));
}

void Group::Init() {
    // Both values are loaded before either subscription, so no level is written from a new volume
    // and an old mute switch.
    _Volume.Set(HowToSave->LoadVolumeAsPercent(*this));
    _IsMute.Set(HowToSave->LoadMute(*this));
    _IsMute.Subscribe(this, [this](bool) { WriteLevel(); });
    _Volume.Subscribe(this, [this](int) { WriteLevel(); });
    if (_AutoAudioSource2D) _AutoAudioSource2D->Init();
}

void Group::SetMute(bool mute, bool callSave) {
    _IsMute.Set(mute);
    if (!callSave) return;
    HowToSave->SaveMute(*this, mute);
    OnIsMuteSave.Raise(mute);
}

void Group::SetVolumePercent(int percent, bool callSave) {
    _Volume.Set(percent);
    if (!callSave) return;
    HowToSave->SaveVolumeAsPercent(*this, percent);
    OnVolumeSave.Raise(percent);
}

void Group::WriteLevel() const {
    // Muting leaves _Volume alone, so unmuting brings the former level back.
    QXAudioMixerManager::Inst()->AudioMixer.SetFloat(VolumeKey(), IsMute() ? kSilent : AsMixerVolume(_Volume.Get()));
}

}  // namespace duskrun
