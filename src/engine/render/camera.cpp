/*
 * Converts points between the world, the viewport, the screen and pixels, and tracks the enabled
 * cameras so that the last one enabled is the main one. Screen points pass through the viewport
 * both ways.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/platform/screen.h"

namespace duskrun {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

// Erasing here as well keeps a dangling pointer out of the list; it does nothing if OnDisable came
// first.
Camera::~Camera() { std::erase(enabledCameras, this); }

Camera* Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.back(); }

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

// On a screen twice as wide as high, a size of 5 gives 10 by 5.
Vec2 Camera::HalfExtents() const { return {size * Screen::Width() / Screen::Height(), size}; }

Rect Camera::ViewRect() const { return Rect::FromCenter(GetNode().Position(), HalfExtents() * 2.0f); }

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return (world - GetNode().Position()) / (HalfExtents() * 2.0f) + 0.5f;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return GetNode().Position() + (viewport - 0.5f) * HalfExtents() * 2.0f;
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / Screen::Size()); }

// The view's bottom-left corner moves to the origin first, so that scaling leaves it at pixel (0,
// 0).
Affine Camera::WorldToPixels() const {
    const Rect view = ViewRect();
    return Affine::Scaling(Screen::PixelSize() / view.Size()) * Affine::Translation(-view.min);
}

}  // namespace duskrun
