/*
 * Builds a group's channels as copies of its origin source, on one new object that becomes a
 * sibling of the provider's, and keeps them in the list that channel selectors search.
 */
#include "framework/audio/source_pool.h"

#include "framework/audio/auto_audio_source.h"

namespace duskrun {

void QXAudio2D_AudioSourcePool::Init(QXAudio2D_AutoAudioSource& provider, std::string_view name) {
    Provider = provider;
    Node& container = Node::Create(fmt::format("Channels {:02} #{} (${}).", PoolNumber, provider.Key(), name));
    container.SetParent(provider.GetNode().Parent());
    InfoArray.clear();
    // The list was emptied first, so Index equals the place in it: 0 to 11 for twelve channels.
    for (int index = 0; index < PoolNumber; ++index) {
        InfoArray.push_back({.Index = index, .AudioSource = Duplicate(container, *provider.OriginAudioSource)});
    }
}

void QXAudio2D_AudioSourcePool::StopAll() {
    for (const AudioSourceInfo& channel : InfoArray) channel.AudioSource->Stop();
}

Ref<AudioSource> QXAudio2D_AudioSourcePool::Duplicate(Node& container, const AudioSource& origin) {
    // The clip is not among the copied settings.
    auto& channel = container.Add<AudioSource>();
    channel.output = origin.output;
    channel.loop = origin.loop;
    channel.priority = origin.priority;
    channel.mute = origin.mute;
    channel.pitch = origin.pitch;
    channel.volume = origin.volume;
    return channel;
}

}  // namespace duskrun
