/*
 * Maps a pointer's place along the track to a value, and that value to the fill and the handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace duskrun {

void Slider::SetValue(float value) {
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fillAmount = share;
    if (handle) handle->Anchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    // Stored before the event, so listeners read the new value. The visuals above are set even
    // when it is unchanged, which OnStart relies on.
    if (std::exchange(value_, value) != value) valueChanged.Raise(value);
}

void Slider::Follow(const Pointer& pointer) {
    const Rect track = Box().LocalRect();
    if (track.Size().x <= 0) return;
    const float share = (Box().ScreenToLocal(pointer.position).x - track.min.x) / track.Size().x;
    SetValue(std::lerp(minValue, maxValue, share));
}

}  // namespace duskrun
