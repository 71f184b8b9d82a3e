/*
 * Decides where a sound plays in two steps: a group's source first, then a channel of its pool.
 * The channel choices narrow lists of pointers into InfoArray; filters take their list by value,
 * so the caller's list stays whole. Apart from the fixed music channel and one-shots that can
 * share, a free channel is preferred, and a busy one is given up only when none is free.
 */
#include "framework/audio/selectors.h"

#include <algorithm>
#include <stdexcept>

#include "framework/audio/auto_audio_source.h"
#include "framework/audio/mixer_manager.h"

namespace duskrun {

using namespace EX_IAudioSourceSelector;

namespace {

// Null covers both a missing group and a group without a pooled source.
QXAudio2D_AutoAudioSource* SourceOf(const Ref<QXAudioMixerGroupController>& group) {
    return group ? group->AutoAudioSource2D() : nullptr;
}

AudioSourceInfo& Required(AudioSourceInfo* channel) {
    // Reached when no candidate is left. In a pool of one channel, a cross-fade skips that
    // channel, both lists are empty, and this throws.
    if (!channel) throw std::out_of_range("The sound pool has too few channels");
    return *channel;
}

AudioSourceInfo& FreeOrOldest(const Channels& channels) {
    const Channels free = WhereNotPlaying(channels);
    // With all channels busy, the one that started earliest among the lowest priority is taken
    // over.
    return Required(free.empty() ? GetInfo_MinLastTime(WherePriorityLowest(channels)) : free.front());
}

template <class Measure>
AudioSourceInfo* WithLeast(const Channels& channels, Measure measure) {
    // An empty list has no element to dereference, hence the null. On a tie the channel that comes
    // first in the list wins.
    return channels.empty() ? nullptr : *std::ranges::min_element(channels, {}, measure);
}

}  // namespace

QXAudio2D_AutoAudioSource* AutoAudioSourceSelectors::BGM::Select() const {
    return SourceOf(QXAudioMixerManager::Inst()->BGM);
}

QXAudio2D_AutoAudioSource* AutoAudioSourceSelectors::SE::Select() const {
    return SourceOf(QXAudioMixerManager::Inst()->SE);
}

QXAudio2D_AutoAudioSource* AutoAudioSourceSelectors::ByKey::Select() const {
    const auto& groups = QXAudioMixerManager::Inst()->RControllerTable();
    // An unknown key yields null, not an error.
    const auto found = groups.find(Key);
    return found == groups.end() ? nullptr : SourceOf(found->second);
}

AudioSourceInfo& AudioSourceSelectors::BGM::Select(QXAudio2D_AutoAudioSource&, QXAudio2D_AudioSourcePool& pool,
                                                   AudioClip, const IAudioSourceProperties&) const {
    // The channel is returned even while it plays, which is why a cross-fade first moves the old
    // sound elsewhere. A Channel outside the pool makes at() throw.
    return pool.InfoArray.at(Channel);
}

AudioSourceInfo& AudioSourceSelectors::BGM::SelectForCrossFade(int fadeoutChannel, QXAudio2D_AudioSourcePool& pool) {
    // The skipped channel is the one the new clip needs, so its old sound cannot stay there.
    return FreeOrOldest(SkipChannel(ChannelsOf(pool), fadeoutChannel));
}

AudioSourceInfo& AudioSourceSelectors::SE::Select(QXAudio2D_AutoAudioSource& source, QXAudio2D_AudioSourcePool& pool,
                                                  AudioClip, const IAudioSourceProperties& properties) const {
    if (properties.PoolMode == PoolMode::PlayOneShot) return SelectToPlayOneShot(source, pool, properties);
    return SelectToPlay(pool);
}

AudioSourceInfo& AudioSourceSelectors::SE::SelectToPlayOneShot(QXAudio2D_AutoAudioSource& source,
                                                               QXAudio2D_AudioSourcePool& pool,
                                                               const IAudioSourceProperties& properties) {
    // One-shots without settings of their own go to the group's origin source and leave the pool
    // alone.
    if (!properties.IsUsingAny()) return source.OriginAudioSourceInfo;
    const Channels channels = ChannelsOf(pool);
    for (AudioSourceInfo* channel : WhereIsPlaying(channels)) {
        // Equal settings let one-shots share a playing channel, which leaves free channels for
        // effects with other settings.
        if (IAudioSourceProperties::IsSame(properties, channel->LastProperties)) return *channel;
    }
    return FreeOrOldest(channels);
}

AudioSourceInfo& AudioSourceSelectors::SE::SelectToPlay(QXAudio2D_AudioSourcePool& pool) {
    const Channels channels = ChannelsOf(pool);
    const Channels free = WhereNotPlaying(channels);
    // Takes over the channel nearest its end, to cut off as little as possible. With 1 s left on
    // one channel and 2.5 s on another, the first is chosen.
    return Required(free.empty() ? GetInfo_MinRemainTime(WherePriorityLowest(channels)) : free.front());
}

namespace EX_IAudioSourceSelector {

Channels ChannelsOf(QXAudio2D_AudioSourcePool& pool) {
    Channels channels;
    channels.reserve(pool.InfoArray.size());
    // The reference matters: the pointers must lead to the pool's own entries, not to a copy.
    for (AudioSourceInfo& channel : pool.InfoArray) channels.push_back(&channel);
    return channels;
}

Channels WhereIsPlaying(Channels channels) {
    std::erase_if(channels, [](auto* channel) { return !channel->AudioSource->IsPlaying(); });
    return channels;
}

Channels WhereNotPlaying(Channels channels) {
    std::erase_if(channels, [](auto* channel) { return channel->AudioSource->IsPlaying(); });
    return channels;
}

Channels SkipChannel(Channels channels, int skipChannel) {
    // Compares the channel's Index, not its place in the list, so it also works on a list already
    // filtered.
    std::erase_if(channels, [&](auto* channel) { return channel->Index == skipChannel; });
    return channels;
}

Channels WherePriorityLowest(Channels channels, int requestPriority) {
    // requestPriority is an upper limit. Priorities 5, 3 and 3 with a request of 4 keep the two
    // 3s; with a request of 2 nothing matches and the list comes back empty.
    int lowest = requestPriority;
    for (auto* channel : channels) lowest = std::min(lowest, channel->AudioSource->priority);
    std::erase_if(channels, [&](auto* channel) { return channel->AudioSource->priority != lowest; });
    return channels;
}

AudioSourceInfo* GetInfo_MinLastTime(const Channels& channels) {
    return WithLeast(channels, [](auto* channel) { return channel->LastPlayTime; });
}

AudioSourceInfo* GetInfo_MaxLastTime(const Channels& channels) {
    // Negating the time makes the latest play the least value.
    return WithLeast(channels, [](auto* channel) { return -channel->LastPlayTime; });
}

AudioSourceInfo* GetInfo_MinRemainTime(const Channels& channels) {
    return WithLeast(channels, [](auto* channel) {
        return channel->AudioSource->Clip().Length() - channel->AudioSource->Seconds();
    });
}

}  // namespace EX_IAudioSourceSelector
}  // namespace duskrun
