#pragma once

#include <memory>

#include "engine/platform/input.h"
#include "engine/render/presenter.h"

struct SDL_Cursor;

namespace duskrun {

/// The system's window, or an invisible stand-in that needs no display.
class Window {
public:
    enum class Kind { Visible, Offscreen };

    /// Throws `std::runtime_error` with advice for the player when the window cannot be opened.
    Window(Kind kind, const char* title, int width, int height);

    /// Queues what the player did in `Input` and tells `Screen` the size. False when the player closed the window.
    bool PollEvents();
    Presenter& Device() { return presenter_; }

private:
    /// Keeps the video system running for as long as the window lives.
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    void FollowCursor();

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    Presenter presenter_;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> systemCursor_;
    Cursor cursor_;
};

}  // namespace duskrun
