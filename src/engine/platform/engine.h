#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/platform/frame_pacer.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/world_painter.h"

namespace duskrun {

class AudioDevice;
class Clock;
class Window;
class World;

/// A world together with its window, its input and its sound. There is one at a time; a new one starts afresh.
class Engine {
public:
    struct Options {
        const char* title = "";
        /// The size of the window.
        int width = 540;
        int height = 960;
        /// Runs without a display or a sound device, and draws only for `Screenshot`.
        bool headless = true;
    };

    /// Throws `std::runtime_error` with advice for the player when there is no display.
    Engine(const Options& options, Clock& clock);
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();

    /// Steps and shows frames until the window is closed or `Quit` is called.
    void Run();
    void Quit() { quitting_ = true; }
    /// `Run` shows at most this many frames a second. With 0, as at first, the display alone sets the pace.
    void SetTargetFrameRate(int framesPerSecond) { pacer_.SetRate(framesPerSecond); }
    /// Whether a frame waits for the display's refresh, as it does at first.
    void SetVerticalSync(bool on);

    using WallTime = std::chrono::system_clock::time_point;
    /// Hears of each frame that `Run` has shown: when its step began and when it was presented. For measuring only;
    /// there is none at first.
    void WatchFrames(std::function<void(WallTime begun, WallTime shown)> watcher) {
        frameWatcher_ = std::move(watcher);
    }

    /// One frame with the input that is queued, without drawing.
    void Step();
    /// Lists what the screen shows now: the main camera's view of the world, and the canvases over it.
    const DrawList& BuildFrame();
    /// The same as pixels.
    Bitmap Screenshot();

private:
    Window& OpenedWindow();

    Options options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<AudioDevice> speakers_;
    std::unique_ptr<World> world_;
    WorldPainter painter_;
    DrawList frame_;
    FramePacer pacer_;
    std::function<void(WallTime, WallTime)> frameWatcher_;
    bool quitting_ = false;
};

}  // namespace duskrun
