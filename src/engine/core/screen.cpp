/*
 * Derives scale, size and viewport afresh on each call from the window's pixels and the footer, so
 * no stored result can go stale. The setters act on a real change alone: they mark the tree's
 * nodes as stale first and then raise OnResized.
 */
#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/tree.h"

namespace engine {
namespace {

struct WindowShape {
  IVec2 pixels{540, 960};
  float footer = 0;
};

float Footer() { return Global<WindowShape>().footer; }

void AnnounceResize() {
  Global<Tree>().InvalidateAll();
  Screen::OnResized.Raise();
}

}  // namespace

Vec2 Screen::Size() {
  const Vec2 window = Vec2(WindowPixels()) / PixelsPerUnit();
  return {std::min(window.x, kDesignHeight * kWidestAspect), window.y - Footer()};
}

IVec2 Screen::WindowPixels() { return Global<WindowShape>().pixels; }

void Screen::SetWindowPixels(IVec2 pixels) {
  // At least one pixel each way keeps the scale, by which Size and FromPixels divide, from
  // becoming zero.
  pixels = glm::max(pixels, IVec2(1));
  if (std::exchange(Global<WindowShape>().pixels, pixels) != pixels) AnnounceResize();
}

void Screen::SetFooter(float units) {
  if (std::exchange(Global<WindowShape>().footer, units) != units) AnnounceResize();
}

float Screen::PixelsPerUnit() {
  const Vec2 window = WindowPixels();
  return std::min(window.x / kDesignWidth, window.y / (kDesignHeight + Footer()));
}

Rect Screen::Viewport() {
  const Vec2 window = WindowPixels();
  // A 1920 x 960 window without a footer has scale 0.5 and a width capped at 1440 units, or 720
  // pixels, which leaves 600 on either side.
  const float margin = (window.x - Size().x * PixelsPerUnit()) / 2;
  return {{margin, Footer() * PixelsPerUnit()}, {window.x - margin, window.y}};
}

Vec2 Screen::FromPixels(Vec2 pixel) {
  return (Vec2(pixel.x, static_cast<float>(WindowPixels().y) - pixel.y) - Viewport().min) / PixelsPerUnit();
}

Vec2 Screen::ToPixels(Vec2 point) {
  const Vec2 fromBottom = point * PixelsPerUnit() + Viewport().min;
  return {fromBottom.x, static_cast<float>(WindowPixels().y) - fromBottom.y};
}

}  // namespace engine
