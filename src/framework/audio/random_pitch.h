#pragma once

#include <utility>

#include "engine/core/math.h"

namespace duskrun {

/// Draws a pitch for each play, so that an effect heard many times does not sound mechanical.
/// The draws are cosmetic: a run goes the same way with the effects on or off.
class IRandomPitch {
public:
    /// x is the lowest pitch and y the highest.
    Vec2 RandomPitch{0.96f, 1.03f};

    virtual ~IRandomPitch() = default;

    /// A fresh draw at every call.
    virtual float Pitch() const = 0;

    /// The range as whole percents off the normal pitch: (-4, 3) by default.
    std::pair<int, int> RandomPitchDisplay() const;
    void SetRandomPitchDisplay(std::pair<int, int> percents);
};

namespace Pitches {

/// Every pitch of the range is equally likely.
class Range final : public IRandomPitch {
public:
    float Pitch() const override;
};

/// A normal draw cut off at both ends: half of all pitches are the lowest.
class BoxMuller final : public IRandomPitch {
public:
    float Pitch() const override;
};

}  // namespace Pitches
}  // namespace duskrun
