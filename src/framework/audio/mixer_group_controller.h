#pragma once

#include <memory>
#include <string>

#include "engine/core/reactive.h"
#include "engine/scene/node.h"

namespace duskrun {

class QXAudio2D_AutoAudioSource;

/// The volume and the mute switch of one mixer group. It remembers both between launches and keeps the mixer's level
/// in step with them. Percents are linear in decibels, so 70 % is already -24 dB.
class QXAudioMixerGroupController : public Component {
public:
    /// Where a group's volume and mute switch are kept.
    class ISaveController {
    public:
        virtual ~ISaveController() = default;
        virtual bool LoadMute(const QXAudioMixerGroupController& group) = 0;
        virtual void SaveMute(const QXAudioMixerGroupController& group, bool mute) = 0;
        virtual int LoadVolumeAsPercent(const QXAudioMixerGroupController& group) = 0;
        virtual void SaveVolumeAsPercent(const QXAudioMixerGroupController& group, int percent) = 0;
    };

    /// In the engine's preferences.
    class ByStoredPrefs final : public ISaveController {
    public:
        bool LoadMute(const QXAudioMixerGroupController& group) override;
        void SaveMute(const QXAudioMixerGroupController& group, bool mute) override;
        int LoadVolumeAsPercent(const QXAudioMixerGroupController& group) override;
        void SaveVolumeAsPercent(const QXAudioMixerGroupController& group, int percent) override;

        static bool AsBool(int value) { return value == 1; }
        static int AsInt(bool value) { return value ? 1 : 0; }
    };

    int DefaultVolumePercent = 70;
    bool DefaultMute = false;
    std::string Key;
    std::unique_ptr<ISaveController> HowToSave = std::make_unique<ByStoredPrefs>();
    Ref<QXAudio2D_AutoAudioSource> _AutoAudioSource2D;

    Event<bool> OnIsMuteSave;
    Event<int> OnVolumeSave;
    Reactive<bool>& OnIsMute() { return _IsMute; }
    Reactive<int>& OnVolumeChange() { return _Volume; }

    static float AsMixerVolume(int percent);
    static int AsPercent(float decibels);

    /// The key of the stored volume, and the name of the group's level in the mixer.
    std::string VolumeKey() const { return Key + "_Volume"; }
    std::string MuteKey() const { return Key + "_IsMute"; }
    /// Null if the group has no pooled source.
    QXAudio2D_AutoAudioSource* AutoAudioSource2D() const { return _AutoAudioSource2D.Get(); }
    bool IsMute() const { return _IsMute.Get(); }
    /// The mixer's level, so 0 while muted.
    int VolumePercent() const;

    /// Loads the stored values and readies the pooled source. The manager calls it.
    void Init();

    void ToggleMute(bool callSave) { SetMute(!IsMute(), callSave); }
    void SetMute(bool mute, bool callSave);
    void ResetVolume(bool callSave) { SetVolumePercent(DefaultVolumePercent, callSave); }
    void SetVolumePercent(int percent, bool callSave);

private:
    void WriteLevel() const;

    Reactive<int> _Volume;
    Reactive<bool> _IsMute;
};

}  // namespace duskrun
