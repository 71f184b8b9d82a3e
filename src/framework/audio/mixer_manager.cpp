#include "framework/audio/mixer_manager.h"

#include "framework/audio/auto_audio_source.h"
#include "framework/audio/clip_so.h"

namespace duskrun {
namespace {

struct GroupSetup {
    const char* key;
    bool loop;
    int playChannels;
    int oneShotChannels;
};

// Music needs spare channels for the tunes that are fading out. Every effect with a pitch of its own takes a channel.
constexpr GroupSetup kMusic{.key = "BGM", .loop = true, .playChannels = 4, .oneShotChannels = 1};
constexpr GroupSetup kEffects{.key = "SE", .loop = false, .playChannels = 4, .oneShotChannels = 24};
/// The sounds are levelled when they are rendered.
constexpr int kFullVolumePercent = 100;

QXAudioMixerGroupController& AddGroup(QXAudioMixerManager& manager, const GroupSetup& setup) {
    Node& node = manager.GetNode().AddChild(setup.key);
    auto& group = node.Add<QXAudioMixerGroupController>();
    group.Key = setup.key;
    group.DefaultVolumePercent = kFullVolumePercent;
    manager.Controllers.emplace_back(group);

    auto& origin = node.Add<AudioSource>();
    origin.output = manager.AudioMixer.AddGroup(group.VolumeKey());
    origin.loop = setup.loop;

    auto& source = node.Add<QXAudio2D_AutoAudioSource>();
    source.Pool_Play.PoolNumber = setup.playChannels;
    source.Pool_PlayOneShot.PoolNumber = setup.oneShotChannels;
    source.AudioMixerGroupController = group;
    group._AutoAudioSource2D = source;
    return group;
}

void BuildAudioLayer(Node& node) {
    auto& manager = node.Add<QXAudioMixerManager>();
    manager.BGM = AddGroup(manager, kMusic);
    manager.SE = AddGroup(manager, kEffects);
}

}  // namespace

Ref<QXAudioMixerManager> QXAudioMixerManager::Inst() {
    static const std::string address = "QXAutoSingleton/QXAudioMixerManager";
    if (!Templates::Has(address)) Templates::Register(address, BuildAudioLayer);
    return IQXSingleton_Resources::Inst();
}

void QXAudioMixerManager::OnCreate() {
    for (const auto& group : Controllers) {
        group->Init();
        ControllerTable[group->Key] = group;
    }
}

// The assets outlive the world, and the next one's clock may start from nothing.
void QXAudioMixerManager::OnDestroy() { QXAudio2D_ClipSO::ResetNamed(); }

}  // namespace duskrun
