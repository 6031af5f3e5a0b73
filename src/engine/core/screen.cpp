#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/tree.h"

namespace engine {
namespace {

struct WindowShape {
  IVec2 pixels{540, 960};
};

}  // namespace

Vec2 Screen::Size() {
  const Vec2 window = Vec2(WindowPixels()) / PixelsPerUnit();
  return {std::min(window.x, kDesignHeight * kWidestAspect), window.y};
}

IVec2 Screen::WindowPixels() { return Global<WindowShape>().pixels; }

void Screen::SetWindowPixels(IVec2 pixels) {
  pixels = glm::max(pixels, IVec2(1));
  if (pixels == WindowPixels()) return;
  Global<WindowShape>().pixels = pixels;
  Global<Tree>().InvalidateAll();
  OnResized.Raise();
}

float Screen::PixelsPerUnit() {
  const Vec2 window = WindowPixels();
  return std::min(window.x / kDesignWidth, window.y / kDesignHeight);
}

Rect Screen::Viewport() {
  const Vec2 window = WindowPixels();
  const Vec2 margin((window.x - Size().x * PixelsPerUnit()) / 2, 0);
  return {margin, window - margin};
}

Vec2 Screen::FromPixels(Vec2 pixel) {
  return (Vec2(pixel.x, static_cast<float>(WindowPixels().y) - pixel.y) - Viewport().min) / PixelsPerUnit();
}

Vec2 Screen::ToPixels(Vec2 point) {
  const Vec2 fromBottom = point * PixelsPerUnit() + Viewport().min;
  return {fromBottom.x, static_cast<float>(WindowPixels().y) - fromBottom.y};
}

}  // namespace engine
