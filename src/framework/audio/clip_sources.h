#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace duskrun::Clips {

/// Says which clip a sound asset plays next.
class IAudioClip {
public:
    virtual ~IAudioClip() = default;
    virtual AudioClip Get() = 0;
    /// Starts an order from its beginning.
    virtual void Reset() {}
};

/// Always the same clip, or none.
class Default final : public IAudioClip {
public:
    duskrun::AudioClip AudioClip;

    explicit Default(duskrun::AudioClip clip = {}) : AudioClip(clip) {}
    duskrun::AudioClip Get() override { return AudioClip; }
};

/// One of several clips, at random.
class Random final : public IAudioClip {
public:
    std::vector<AudioClip> AudioClips;

    explicit Random(std::vector<AudioClip> clips) : AudioClips(std::move(clips)) {}
    AudioClip Get() override;
};

/// Several clips in a fixed order.
class Loop final : public IAudioClip {
public:
    /// The digits show the order for four clips.
    enum class LoopType { Restart_01230123, Yoyo_01233210, Yoyo_012321 };

    LoopType Type;
    std::vector<AudioClip> AudioClips;
    int count = 0;

    Loop(LoopType type, std::vector<AudioClip> clips) : Type(type), AudioClips(std::move(clips)) {}
    void Reset() override { count = 0; }
    AudioClip Get() override;
};

}  // namespace duskrun::Clips
