/*
 * Chooses a sound's next clip, either at random or by stepping a counter through a repeating
 * order.
 */
#include "framework/audio/clip_sources.h"

#include <stdexcept>

#include "engine/core/random_source.h"

namespace duskrun::Clips {

AudioClip Random::Get() {
    return AudioClips.at(RandomSource::Cosmetic().Range(0, static_cast<int>(AudioClips.size())));
}

AudioClip Loop::Get() {
    const int size = static_cast<int>(AudioClips.size());
    int period = size;
    if (Type == LoopType::Yoyo_01233210) period = 2 * size;
    if (Type == LoopType::Yoyo_012321) period = 2 * size - 2;
    // Also catches a single clip in `Yoyo_012321`, where 2 * 1 - 2 would make the modulo divide by
    // zero.
    if (period <= 0) throw std::out_of_range("A sound has too few clips for its order");

    const int step = count++ % period;
    if (step < size) return AudioClips[step];
    // The way back, for 4 clips at step 4: `Yoyo_01233210` has period 8 and gives 8 - 1 - 4 = 3,
    // repeating the end; `Yoyo_012321` has period 6 and gives 6 - 4 = 2.
    return AudioClips[Type == LoopType::Yoyo_01233210 ? period - 1 - step : period - step];
}

}  // namespace duskrun::Clips
