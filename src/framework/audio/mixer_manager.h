#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "framework/audio/mixer_group_controller.h"
#include "framework/singleton.h"

namespace duskrun {

/// The root of the audio layer: the mixer and a controller for each of its groups. The game's first sound creates it,
/// and it stays through every scene load.
class QXAudioMixerManager : public Component, public IQXSingleton_Resources<QXAudioMixerManager> {
public:
    using Table = std::map<std::string, Ref<QXAudioMixerGroupController>>;

    static constexpr float MIXER_MUTE_VOLUME = AudioMixerGroup::kSilentDecibels;
    static constexpr float MIXER_MAX_VOLUME = 0;

    Ref<QXAudioMixerGroupController> BGM;
    Ref<QXAudioMixerGroupController> SE;
    duskrun::AudioMixer AudioMixer;
    /// In the order of their initialisation.
    std::vector<Ref<QXAudioMixerGroupController>> Controllers;

    /// Brings its own template, a music group and an effects group, so that no scene has to prepare for sound.
    static Ref<QXAudioMixerManager> Inst();

    const Table& RControllerTable() const { return ControllerTable; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Table ControllerTable;
};

}  // namespace duskrun
