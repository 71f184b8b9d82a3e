/*
 * Opens the SDL window, on a desktop or offscreen, and connects it with the rest of the engine.
 * PollEvents runs once a frame: it brings cursor, text input and screen size up to date and then
 * empties SDL's queue, sending input to Input and focus or pause changes to the world's
 * AppLifecycle. It returns false once SDL has asked to quit.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/platform/app_lifecycle.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/web_browser.h"

namespace duskrun {
namespace {

constexpr const char* kNoDisplay =
    "There is no display to open a window on; start the game from a desktop, or use duskrun-drive to run it without "
    "one.";

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
const char* DesktopDrivers() {
    // SDL tries the names from left to right, so X11 is preferred and Wayland is used when X11
    // cannot start.
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    throw std::runtime_error(kNoDisplay);
}

SDL_Window* OpenWindow(Window::Kind kind, const char* title, int width, int height) {
    const Uint32 flags = kind == Window::Kind::Visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window)
        throw std::runtime_error(fmt::format("Cannot open a window ({}); try another --size.", SDL_GetError()));
    return window;
}

void ReportLifecycle(const SDL_WindowEvent& change) {
    // Before there is a world nobody could be listening, so the change is dropped.
    if (!World::Exists()) return;
    auto& app = World::Get<AppLifecycle>();
    switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return app.focusChanged.Raise(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return app.focusChanged.Raise(false);
        case SDL_WINDOWEVENT_MINIMIZED: return app.pauseChanged.Raise(true);
        // SDL also reports this when a maximised window returns to its normal size, so listeners
        // can hear false without a true before it.
        case SDL_WINDOWEVENT_RESTORED: return app.pauseChanged.Raise(false);
        default: return;
    }
}

}  // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The override priority beats an SDL_VIDEODRIVER in the environment, which would otherwise
        // win and might put a window on the desktop. A visible window, in contrast, leaves the
        // player's choice alone.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody polls for the quit event that Ctrl-C would become
#if __has_feature(address_sanitizer)
        // The system's OpenGL driver leaks when it is unloaded, which would drown the game's own leaks.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    } else if (!IsSet(SDL_HINT_VIDEODRIVER)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    }
    // A finger is a pointer of its own, and must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
    if (kind == Kind::Visible) {
        // Only a visible window sets a launcher, so an offscreen run opens no browser. SDL_OpenURL
        // returns 0 on success.
        WebBrowser::SetLauncher([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; });
    }
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Kind kind, const char* title, int width, int height)
    : video_(kind),
      window_(OpenWindow(kind, title, width, height), &SDL_DestroyWindow),
      presenter_(window_.get(), kind == Kind::Visible),
      systemCursor_(nullptr, &SDL_FreeCursor) {
    // The output is measured in pixels and may differ from the size asked for, for instance on a
    // high-density display.
    const Vec2Int pixels = presenter_.OutputSize();
    Screen::SetWindowSize(pixels.x, pixels.y);
}

bool Window::PollEvents() {
    FollowCursor();
    // SDL is told only when the wish and its own state differ, not once a frame.
    if (Input::IsTextInputActive() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // Pumping first lets SDL learn of a resize before the size is read, so the positions
    // translated below are converted with the new size.
    SDL_PumpEvents();
    Vec2Int size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    const Vec2Int pixels = presenter_.OutputSize();
    Screen::SetWindowSize(pixels.x, pixels.y);
    // A window 800 units wide with 1600 pixels of output has a density of 2.
    const float pixelDensity = static_cast<float>(pixels.x) / static_cast<float>(size.x);

    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit, so events queued behind it are still delivered.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) ReportLifecycle(event.window);
        // The textures are lost with the device and have to be made again.
        if (event.type == SDL_RENDER_DEVICE_RESET) presenter_.ForgetTextures();
        if (auto input = TranslateInput(event, size, pixelDensity)) Input::Queue(std::move(*input));
    }
    return open;
}

void Window::FollowCursor() {
    // Drawing the picture and making a cursor from it is costly, so it happens only when the game
    // has chosen another one.
    if (cursor_ == Input::CurrentCursor()) return;
    cursor_ = Input::CurrentCursor();

    const float scale = Screen::PixelsPerUnit();
    const Bitmap picture = cursor_.sprite.Rasterise(scale);
    if (picture.IsEmpty()) {
        systemCursor_.reset();  // freeing the current cursor brings back the system's arrow
        return;
    }
    // SDL refuses a hot spot outside the picture. With a scale of 2, a hot spot at 20 becomes 40,
    // which a picture 32 pixels wide limits to 31.
    const Vec2Int hotSpot = glm::clamp(cursor_.hotSpot * scale, Vec2(0), Vec2(picture.width - 1, picture.height - 1));
    SDL_Surface* surface = picture.AsSurface();
    // The old cursor is freed here, which puts the system's arrow in its place until SDL_SetCursor
    // shows the new one.
    systemCursor_.reset(SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y));
    SDL_FreeSurface(surface);
    SDL_SetCursor(systemCursor_.get());
}

}  // namespace duskrun
