#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace duskrun {

namespace Clips {
class IAudioClip;
class IPlayer;
}  // namespace Clips

/// A sound asset: which clip to play, and how. Every sound of the game is one, and callers only say `Play()`.
class QXAudio2D_ClipSO {
public:
    std::shared_ptr<Clips::IAudioClip> IAudioClip;
    std::shared_ptr<Clips::IPlayer> Player;
    std::string Key;

    /// A one-shot without a clip.
    QXAudio2D_ClipSO();

    /// The asset of that name in `content/sound/sounds.json`. Never null, and valid for as long as the program runs.
    /// An unknown name counts as a fault and gives a silent asset.
    static QXAudio2D_ClipSO* Named(std::string_view name);
    /// Makes the named assets forget their cool times and their places in a clip order.
    static void ResetNamed();

    /// Asks the clip source, so a random one draws again and an ordered one moves on.
    duskrun::AudioClip AudioClip() const;

    void Play() const;
    /// The same: a sound is heard alike from everywhere.
    void Play(Vec2 position) const;
};

}  // namespace duskrun
