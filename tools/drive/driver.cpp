/*
 * Runs a headless game one frame at a time: frames pass only while a method here steps them. All
 * stepping goes through `StepWith`, which times the frame and then runs the caller's hook; input
 * is queued first and is there for the step after it. The waiting methods are loops over single
 * steps, and the tapping, dragging and scrolling ones are built from `Press`, `Move` and
 * `Release`, which share `pointer_` as the finger's last place.
 */
#include "drive/driver.h"

#include <fmt/ranges.h>

#include <time.h>

#include <chrono>

#include "app/game.h"
#include "drive/scene_search.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace duskrun {
namespace {

/// The driver is a finger, as on a phone: it leaves nothing hovered when it lifts.
constexpr int kFinger = 1;

/// A stroke that scrolls a list runs from its middle over this much of its length.
constexpr float kStrokeFraction = 0.35f;
constexpr float kStrokeSeconds = 0.25f;
constexpr int kMostStrokes = 200;

double ProcessorSeconds() {
    // This clock counts only the calling thread, so a `Stopwatch` must be read on the thread that
    // made it.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Times a frame from its making.
class Stopwatch {
public:
    FrameTime Elapsed() const {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegun_).count(),
                ProcessorSeconds() - processorBegun_};
    }

private:
    std::chrono::steady_clock::time_point wallBegun_ = std::chrono::steady_clock::now();
    double processorBegun_ = ProcessorSeconds();
};

Node* FirstShown(std::string_view name) {
    const std::vector<Node*> nodes = NodesNamed(name);
    const auto shown = std::ranges::find_if(nodes, &Node::IsActive);
    return shown == nodes.end() ? nullptr : *shown;
}

Node* FirstTappable(std::string_view name) {
    const std::vector<Node*> nodes = NodesNamed(name);
    const auto tappable = std::ranges::find_if(nodes, [](Node* node) { return !ObstacleToTapping(*node); });
    return tappable == nodes.end() ? nullptr : *tappable;
}

}  // namespace

// Faults are counted from before the launch, so that those of the launch itself show in `Faults`.
Driver::Driver(DriverOptions options) : options_(std::move(options)), faultsBefore_(FaultCount()) {
    // The temporary path is written back into the options, which is why a relaunch finds the same
    // save.
    if (options_.settings.dataDir.empty()) options_.settings.dataDir = temporaryData_.emplace().Path();
    clock_.seed = options_.seed;
    Launch();
}

// Defined here, where `Game` is a complete type, as `unique_ptr` needs to delete it. `game_` is
// declared last and so goes first, while the clock and the temporary folder still exist.
Driver::~Driver() = default;

void Driver::Launch() {
    const Stopwatch launch;
    game_ = std::make_unique<Game>(options_.settings, clock_, Game::Display::Headless);
    if (options_.prepare) options_.prepare();
    game_->Start();
    longestFrame_ = longestFrame_.Max(launch.Elapsed());
    Step();
}

void Driver::Relaunch(TimeSpan timeAway) {
    // The old game must be gone before the new one opens the same data folder, and the jump falls
    // while no game is running.
    game_.reset();
    clock_.Jump(timeAway);
    Launch();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepWith({});
}

void Driver::StepWith(const std::function<void()>& action) {
    Engine& engine = GetEngine();
    const Stopwatch frame;
    if (action) action();
    engine.Step();
    if (options_.drawEveryFrame) engine.BuildFrame();
    longestFrame_ = longestFrame_.Max(frame.Elapsed());
    // The hook runs after the time is taken, so its own cost is not counted in the frame.
    if (options_.afterEachFrame) options_.afterEachFrame();
}

int Driver::FramesIn(float seconds) const { return static_cast<int>(std::lround(seconds / clock_.frameSeconds)); }

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::StepUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tried before the first step and again after the last: a timeout of 10 s at
    // 60 frames a second allows 600 steps and 601 tries.
    for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float timeout) {
    if (StepUntil(condition, timeout)) return;
    throw DriveError(
        fmt::format("Waited {} s in vain for {} (in the scene \"{}\")", timeout, what, World::Current().SceneName()));
}

void Driver::Until(std::string_view name, float timeout) {
    Until([&] { return IsShown(name); }, fmt::format("\"{}\" to show", name), timeout);
}

void Driver::UntilGone(std::string_view name, float timeout) {
    Until([&] { return !IsShown(name); }, fmt::format("\"{}\" to go", name), timeout);
}

void Driver::Tap(std::string_view name) {
    Node* tappable = FirstTappable(name);
    // If none can be tapped, `Find` throws for a missing or hidden one, and the other overload
    // names the obstacle to a visible one.
    Tap(tappable ? *tappable : Find(name));
}

void Driver::Tap(Node& node) {
    if (const auto obstacle = ObstacleToTapping(node)) throw DriveError("Cannot tap: " + *obstacle);
    TapAt(ScreenCentre(node));
}

void Driver::TapWhenReady(std::string_view name, float timeout) {
    // A timeout is not reported here: `Tap` then throws with the exact reason.
    StepUntil([&] { return CanTap(name); }, timeout);
    Tap(name);
}

bool Driver::CanTap(std::string_view name) const { return FirstTappable(name) != nullptr; }

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Press(Vec2 point) {
    pointer_ = point;
    Input::Queue(PointerEvent{PointerPhase::Down, pointer_, kFinger});
    Step();
}

void Driver::Move(Vec2 point) {
    pointer_ = point;
    Input::Queue(PointerEvent{PointerPhase::Move, pointer_, kFinger});
}

void Driver::Release() {
    Input::Queue(PointerEvent{PointerPhase::Up, pointer_, kFinger});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Slide(to, seconds);
    Release();
}

void Driver::Slide(Vec2 to, float seconds) {
    const Vec2 from = pointer_;
    // At least one frame, so that the division holds and the finger arrives even for a time of 0.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Driver::ScrollTo(Node& node) {
    const Ref<Node> target = node;
    const Ref<ScrollView> view = node.GetComponentInParent<ScrollView>();
    if (!view) throw DriveError(fmt::format("{} is not in a list that scrolls", node.Path()));
    const int axis = static_cast<int>(view->GetAxis());

    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
        const Vec2 centre = ScreenCentre(*target);
        const Rect window = view->Box().WorldRect();
        const float longestStroke = window.Size()[axis] * kStrokeFraction;
        // The signed way that the target still has to go along the axis; the finger moves the same
        // way. In a window 1000 long a stroke is 350, so a target 900 off comes to 550 and then
        // 200 if the list follows the finger, which is near enough to stop.
        const float distance = window.Center()[axis] - centre[axis];
        if (std::abs(distance) < longestStroke) return;

        Vec2 end = window.Center();
        end[axis] += std::copysign(longestStroke, distance);
        Press(window.Center());
        Slide(end, kStrokeSeconds);
        Wait(kStrokeSeconds);  // resting before the release keeps the list from coasting
        Release();
        Until([&] { return !view->IsScrolling(); }, "the list to come to rest");
        // The stroke moved the target by less than a unit, so the list is taken to be at its end.
        // The target may still be in view there, as a first or last row can be, and only otherwise
        // is it an error.
        if (Distance(ScreenCentre(*target), centre) < 1) break;
    }
    if (!view->Box().WorldRect().Contains(ScreenCentre(*target))) {
        throw DriveError(fmt::format("{} cannot be scrolled into view", target->Path()));
    }
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::Queue(KeyEvent{key, down});
        Step();
    }
}

void Driver::Type(std::string text) {
    Input::Queue(TextEvent{std::move(text)});
    Step();
}

bool Driver::IsShown(std::string_view name) const { return FirstShown(name) != nullptr; }

Node& Driver::Find(std::string_view name) const {
    if (Node* shown = FirstShown(name)) return *shown;
    const std::vector<Node*> hidden = NodesNamed(name);
    if (!hidden.empty()) throw DriveError(fmt::format("{} is hidden", hidden.front()->Path()));
    throw DriveError(fmt::format("Nothing is named \"{}\" in the scene \"{}\"", name, World::Current().SceneName()));
}

std::string Driver::TextOf(std::string_view name) const {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Find(name).GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return fmt::format("{}", fmt::join(texts, " "));
}

std::string Driver::Tree() const { return DescribeTree(World::Current().Root()); }

void Driver::Shot(const std::filesystem::path& file) { GetEngine().Screenshot().SavePng(file); }

int Driver::Faults() const { return FaultCount() - faultsBefore_; }

Engine& Driver::GetEngine() {
    if (!game_) throw DriveError("The game did not launch");
    return game_->GetEngine();
}

}  // namespace duskrun
