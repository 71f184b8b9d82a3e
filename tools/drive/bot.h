#pragma once

#include "drive/driver.h"

namespace duskrun {

/// Plays the battle as a player would, through the pointer alone: it dodges, collects, picks cards, opens chests and
/// enters gates. It declines every continue, and leaves the result screens alone.
class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}

    /// Looks at the screen, acts, and lets a few frames pass.
    void Act();
    /// Answers the screen that has stopped time, if there is one, and says whether there was.
    bool AnswerScreens();
    /// Takes the finger off the stick.
    void LetGo();

private:
    void Steer(Vec2 direction);
    void PickCard();

    Driver& driver_;
    bool holding_ = false;
    Vec2 heading_{0, 0};
};

}  // namespace duskrun
