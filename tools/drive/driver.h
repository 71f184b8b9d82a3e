#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/settings.h"
#include "drive/temporary_folder.h"
#include "engine/core/clock.h"
#include "engine/platform/engine.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace duskrun {

class Game;

/// The driver could not do what it was asked, and says why.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How long frames took, in seconds: by the wall clock, and in processor time of the game's thread, which the other
/// programs on a busy machine hardly change.
struct FrameTime {
    double wall = 0;
    double processor = 0;

    /// Each figure the larger of the two.
    FrameTime Max(const FrameTime& other) const {
        return {std::max(wall, other.wall), std::max(processor, other.processor)};
    }
};

struct DriverOptions {
    /// Without a `dataDir` the game gets a temporary folder.
    Settings settings;
    std::uint32_t seed = 1;
    /// Runs at every launch, once the game is registered and before its first scene: the place to prepare a save.
    std::function<void()> prepare;
    /// Builds every frame's draw list, as the window does, so that frame times include drawing.
    bool drawEveryFrame = false;
    /// Runs after every frame that the driver steps.
    std::function<void()> afterEachFrame;
};

/// Plays the real game without a window, at sixty frames to the second of game time and as fast as it can. It acts
/// through pointer events, as a player does.
///
/// An object is named by its name or by the end of its path ("Shop/Close"). Points are in screen units.
///
///     Driver driver({.settings = {.scene = "sample"}});
///     driver.Tap("Start");
///     driver.Until("Result");
///     driver.Shot("result.png");
class Driver {
public:
    static constexpr float kDefaultTimeout = 10;

    /// Launches the game and runs its first frame.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Quits, lets `timeAway` pass, and launches again on the same data folder.
    void Relaunch(TimeSpan timeAway = {});
    /// Moves the device's clock between two frames.
    void JumpClock(TimeSpan span) { clock_.Jump(span); }

    void Step(int frames = 1);
    /// Carries out the action within the next frame, as the game would from a contact or a tap, and steps.
    void StepWith(const std::function<void()>& action);
    void Wait(float seconds);
    /// Steps until the condition holds. Throws after the timeout, saying that it waited for `what`.
    void Until(const std::function<bool()>& condition, std::string_view what, float timeout = kDefaultTimeout);
    /// Steps until an object of this name is active.
    void Until(std::string_view name, float timeout = kDefaultTimeout);
    void UntilGone(std::string_view name, float timeout = kDefaultTimeout);

    /// Presses and releases at the object's centre. Throws if it is missing, hidden, out of sight or covered there.
    /// Of several with that name, the first that can be reached is tapped.
    void Tap(std::string_view name);
    void Tap(Node& node);
    /// Waits for the object to come within reach, as after a popup's entrance, and taps it.
    void TapWhenReady(std::string_view name, float timeout = kDefaultTimeout);
    bool CanTap(std::string_view name) const;
    void TapAt(Vec2 point);

    /// `Press` and `Release` take a frame each. `Move` takes none, so that a bot can steer on every frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Drags the list that the object lies in until its centre is in view. Throws when the list ends before that.
    void ScrollTo(Node& node);
    void ScrollTo(std::string_view name) { ScrollTo(Find(name)); }
    void PressKey(Key key);
    void Type(std::string text);

    bool IsShown(std::string_view name) const;
    /// The first active object of this name. Throws when there is none.
    Node& Find(std::string_view name) const;
    /// The texts shown on and below the object, joined by spaces.
    std::string TextOf(std::string_view name) const;
    /// The active objects, a line each, with their places and texts.
    std::string Tree() const;
    /// Draws the frame into a PNG file.
    void Shot(const std::filesystem::path& file);

    /// The longest that a frame (or the launch) took since the last call.
    FrameTime TakeLongestFrame() { return std::exchange(longestFrame_, {}); }

    /// How many faults the engine has counted since this driver was made.
    int Faults() const;
    ManualClock& GetClock() { return clock_; }
    Engine& GetEngine();
    const std::filesystem::path& DataDir() const { return options_.settings.dataDir; }

private:
    void Launch();
    void Slide(Vec2 to, float seconds);
    int FramesIn(float seconds) const;
    /// False if the condition still does not hold after the timeout.
    bool StepUntil(const std::function<bool()>& condition, float timeout);

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryData_;
    ManualClock clock_;
    int faultsBefore_;
    Vec2 pointer_{};
    FrameTime longestFrame_;
    std::unique_ptr<Game> game_;
};

}  // namespace duskrun
