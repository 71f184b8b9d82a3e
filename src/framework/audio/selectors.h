#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace duskrun {

class QXAudio2D_AudioSourcePool;
class QXAudio2D_AutoAudioSource;
struct AudioSourceInfo;
struct IAudioSourceProperties;

/// Chooses the mixer group that plays a sound.
class IAutoAudioSourceSelector {
public:
    virtual ~IAutoAudioSourceSelector() = default;

    /// The group's pooled source; null when there is no such group or it has none.
    virtual QXAudio2D_AutoAudioSource* Select() const = 0;
};

namespace AutoAudioSourceSelectors {

class BGM final : public IAutoAudioSourceSelector {
public:
    QXAudio2D_AutoAudioSource* Select() const override;
};

class SE final : public IAutoAudioSourceSelector {
public:
    QXAudio2D_AutoAudioSource* Select() const override;
};

class ByKey final : public IAutoAudioSourceSelector {
public:
    std::string Key;

    explicit ByKey(std::string key) : Key(std::move(key)) {}
    QXAudio2D_AutoAudioSource* Select() const override;
};

}  // namespace AutoAudioSourceSelectors

/// Chooses the channel that a sound takes and, when all are busy, which sound has to give way.
class IAudioSourceSelector {
public:
    virtual ~IAudioSourceSelector() = default;

    /// Throws when the pool has no channel to give.
    virtual AudioSourceInfo& Select(QXAudio2D_AutoAudioSource& source, QXAudio2D_AudioSourcePool& pool, AudioClip clip,
                                    const IAudioSourceProperties& properties) const = 0;
};

namespace AudioSourceSelectors {

/// Always the same channel, whatever it plays.
class BGM final : public IAudioSourceSelector {
public:
    int Channel = 0;

    AudioSourceInfo& Select(QXAudio2D_AutoAudioSource& source, QXAudio2D_AudioSourcePool& pool, AudioClip clip,
                            const IAudioSourceProperties& properties) const override;

    /// The channel on which the sound of `fadeoutChannel` dies away during a cross-fade.
    static AudioSourceInfo& SelectForCrossFade(int fadeoutChannel, QXAudio2D_AudioSourcePool& pool);
};

/// A free channel if there is one. One-shots that are set up alike share a channel.
class SE final : public IAudioSourceSelector {
public:
    AudioSourceInfo& Select(QXAudio2D_AutoAudioSource& source, QXAudio2D_AudioSourcePool& pool, AudioClip clip,
                            const IAudioSourceProperties& properties) const override;

    static AudioSourceInfo& SelectToPlayOneShot(QXAudio2D_AutoAudioSource& source, QXAudio2D_AudioSourcePool& pool,
                                                const IAudioSourceProperties& properties);
    static AudioSourceInfo& SelectToPlay(QXAudio2D_AudioSourcePool& pool);
};

}  // namespace AudioSourceSelectors

/// The filters that channel selectors are made of. All keep the index order, and of equals the first wins.
namespace EX_IAudioSourceSelector {

using Channels = std::vector<AudioSourceInfo*>;

Channels ChannelsOf(QXAudio2D_AudioSourcePool& pool);
Channels WhereIsPlaying(Channels channels);
Channels WhereNotPlaying(Channels channels);
Channels SkipChannel(Channels channels, int skipChannel);
/// The channels whose priority value is the smallest of all, `requestPriority` included.
Channels WherePriorityLowest(Channels channels, int requestPriority = std::numeric_limits<int>::max());

/// These give null when there are no channels.
AudioSourceInfo* GetInfo_MinLastTime(const Channels& channels);
AudioSourceInfo* GetInfo_MaxLastTime(const Channels& channels);
AudioSourceInfo* GetInfo_MinRemainTime(const Channels& channels);

}  // namespace EX_IAudioSourceSelector
}  // namespace duskrun
