/*
 * Merges one play's overrides with its group's origin settings, and decides whether two plays are
 * alike enough to share a channel.
 */
#include "framework/audio/source_properties.h"

#include "engine/audio/audio_source.h"

namespace duskrun {

void IAudioSourceProperties::Apply(AudioSource& target, const AudioSource& origin) const {
    target.priority = UsePriority ? Priority : origin.priority;
    // An overridden pitch is drawn here, so applying the same properties twice can give two
    // pitches.
    target.pitch = UsePitch ? Pitch() : origin.pitch;
    target.volume = UseVolume ? Volume : origin.volume;
}

void IAudioSourceProperties::Apply(AudioSource& target, const AudioSource& origin, AudioClip clip) const {
    target.SetClip(clip);
    Apply(target, origin);
}

bool IAudioSourceProperties::IsSame(const std::optional<IAudioSourceProperties>& a,
                                    const std::optional<IAudioSourceProperties>& b) {
    if (!a || !b) return !a && !b;
    // A channel's pitch bends all of its one-shots.
    if ((a->UsePitch && a->Pitch() != 1) || (b->UsePitch && b->Pitch() != 1)) return false;
    // A value counts only while its flag is set: volumes 0.7 and 0.3 match when neither play
    // overrides the volume.
    if (a->UsePriority != b->UsePriority || (a->UsePriority && a->Priority != b->Priority)) return false;
    return a->UseVolume == b->UseVolume && (!a->UseVolume || a->Volume == b->Volume);
}

}  // namespace duskrun
