#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace duskrun {

/// A value that changes over time, given by keys in rising order of time: `{{0, 1}, {0.2f, 1.4f, Ease::OutBack}}`.
/// Before the first key and after the last it holds their values. A curve of `bool` jumps at each key.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        /// How the value travels from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// Without keys, for a track that has no value of this kind.
    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin()) return keys_.at(0).value;
        const Key& last = *(next - 1);
        if constexpr (!std::is_same_v<T, bool>) {
            if (next != keys_.end()) {
                const float progress = (time - last.time) / (next->time - last.time);
                // Most keys are linear, which needs no call.
                return Lerp(last.value, next->value,
                            next->ease == Ease::Linear ? Clamp01(progress) : Evaluate(next->ease, progress));
            }
        }
        return last.value;
    }

    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace duskrun
