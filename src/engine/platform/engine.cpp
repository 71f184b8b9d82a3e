/*
 * Ties the world, input, drawing and sound into one frame loop. A frame takes over the queued
 * input, steps the world, lists what is to be drawn and hands that list to the window's presenter.
 * The window is opened on first need, so a headless engine does without one until a screenshot
 * asks for it.
 */
#include "engine/platform/engine.h"

#include "engine/audio/audio_device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"

namespace duskrun {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Options& options, Clock& clock) : options_(options), world_(std::make_unique<World>(clock)) {
    Atlas::Shared().Clear();
    Input::Reset();
    Localization::Reset();
    // A headless engine keeps this size until a window is opened; a visible one replaces it at
    // once with the real output size.
    Screen::SetWindowSize(options.width, options.height);
    Screen::SetSafeInsets(0, 0);
    if (!options.headless) {
        OpenedWindow();
        speakers_ = std::make_unique<AudioDevice>(AudioOutput::Speakers);
    }
    // Set last, so Current throws while the constructor is still at work, even for code that the
    // world runs as it is made.
    current = this;
}

Engine::~Engine() {
    world_.reset();  // its destruction hooks may still ask for the engine
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

void Engine::Run() {
    Window& window = OpenedWindow();
    while (!quitting_ && window.PollEvents()) {
        // The clock is read only when someone is watching; the pacer's wait comes after the second
        // reading and is not measured.
        const WallTime begun = frameWatcher_ ? std::chrono::system_clock::now() : WallTime{};
        Step();
        window.Device().Submit(BuildFrame());
        window.Device().Present();
        if (frameWatcher_) frameWatcher_(begun, std::chrono::system_clock::now());
        pacer_.WaitForNextFrame();
    }
}

void Engine::SetVerticalSync(bool on) {
    // Without this test the call would open an offscreen window for nothing.
    if (!options_.headless) OpenedWindow().Device().SetWaitForDisplay(on);
}

void Engine::Step() {
    // Lines from the last step go before the new step can add its own, so they last until the
    // frame is drawn.
    DebugLines::Clear();
    Input::BeginFrame();
    world_->Step();
}

const DrawList& Engine::BuildFrame() {
    const Camera* camera = Camera::Main();
    // Without a main camera the canvases are still drawn, over plain black.
    frame_.Begin(Screen::PixelSize(), camera ? camera->background : Color::Black());
    if (camera) painter_.Paint(*camera, frame_);
    Guarded("drawing the canvases", [&] { Canvas::DrawAll(frame_); });
    return frame_;
}

Bitmap Engine::Screenshot() {
    Presenter& device = OpenedWindow().Device();
    device.Submit(BuildFrame());
    return device.ReadPixels();
}

Window& Engine::OpenedWindow() {
    if (!window_) {
        const auto kind = options_.headless ? Window::Kind::Offscreen : Window::Kind::Visible;
        window_ = std::make_unique<Window>(kind, options_.title, options_.width, options_.height);
    }
    return *window_;
}

}  // namespace duskrun
