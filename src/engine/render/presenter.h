#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace duskrun {

class DrawList;

/// Hands draw lists to the graphics device of a window, and keeps the device's copy of the atlas up to date.
class Presenter {
public:
    /// Throws when the window cannot be drawn in.
    Presenter(SDL_Window* window, bool waitForDisplay);

    /// The size of the window in pixels.
    Vec2 OutputSize() const;
    void Submit(const DrawList& list);
    /// What was submitted. Call it before `Present`.
    Bitmap ReadPixels() const;
    void Present();
    void SetWaitForDisplay(bool wait);
    /// For when the device has lost its textures.
    void ForgetTextures() { textures_.clear(); }

private:
    void UploadAtlas();

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::vector<std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>> textures_;
};

}  // namespace duskrun
