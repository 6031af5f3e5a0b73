/*
 * Composes whole pictures in GL through one `Pipeline`, held as a global, so that frames and
 * photographs share its passes and its offscreen target. A frame is painted in layers, later ones
 * over earlier. Reading pixels back relies on the drawn target still being bound, so
 * `ReadBoundTarget` must follow the drawing at once.
 */
#include "engine/render/renderer.h"

#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_pass.h"
#include "engine/render/sprite_source.h"
#include "engine/render/world_layer.h"
#include "engine/ui/painter.h"
#include "platform/window.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::gl::Framebuffer;

constexpr GLuint kWindow = 0;

// As the base of `Pipeline` it is constructed before the members, so a context exists by the time
// they are made.
struct CurrentContext {
  CurrentContext() { platform::Window::EnsureContext(); }
};

void Clear(GLuint target, IVec2 size, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, size.x, size.y);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap ReadBoundTarget(IVec2 size) {
  Bitmap bitmap = Bitmap::Blank(size.x, size.y);
  const std::size_t row = bitmap.RowBytes();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL counts rows from the bottom.
  for (auto top = bitmap.pixels.begin(), bottom = bitmap.pixels.end() - row; top < bottom; top += row, bottom -= row) {
    // With five rows the two meet at the third, which stays in place.
    std::swap_ranges(top, top + row, bottom);
  }
  return bitmap;
}

/// All that drawing keeps from frame to frame.
class Pipeline : CurrentContext {
 public:
  void DrawFrame(GLuint target) {
    // `DrawPhoto` leaves the count alone, so it goes on telling of the last frame.
    drawCalls = 0;
    graphicsPass.BeginFrame();
    Clear(target, Screen::WindowPixels(), PhotoOptions{}.background);
    DrawCanvases(CanvasSide::Behind);
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->Shown()) DrawWorld(*camera, target);
    DrawCanvases(CanvasSide::InFront);
  }

  void DrawPhoto(const Camera& camera, const PhotoOptions& options) {
    const GLuint target = Offscreen(options.pixels);
    const Rect whole{{}, options.pixels};
    graphicsPass.BeginFrame();
    Clear(target, options.pixels, options.background);
    world.Draw({camera, options.root, options.pixels, whole, whole}, target);
  }

  GLuint Offscreen(IVec2 size) {
    // One target is kept and made anew when the size changes, which ends the life of the earlier
    // id.
    if (!offscreen || offscreen->Size() != size) offscreen.emplace(size);
    return offscreen->Id();
  }

  int DrawCalls() const { return drawCalls; }

 private:
  void DrawCanvases(CanvasSide side) {
    // A popup brings many new pictures at once: they are rasterised together, and the canvases painted again.
    RasterBatch batch;
    PaintScreen(side, &batch);
    // The first painting only noted the pictures it lacked, so its list has gaps and a second
    // painting replaces it. With nothing noted, the first is drawn as it is.
    if (!batch.Empty()) {
      batch.Run();
      PaintScreen(side, nullptr);
    }
    drawCalls += graphicsPass.Draw(list, DrawListPass::Depth::Ignore);
  }

  void PaintScreen(CanvasSide side, RasterBatch* batch) {
    list.BeginScreen();
    list.DeferRasterising(batch);
    if (side == CanvasSide::Behind && Backdrop::Current()) Backdrop::Current()->Paint(list);
    PaintCanvases(list, side);
    // The batch is a local of `DrawCanvases` while the list lives on, so the pointer must not
    // stay.
    list.DeferRasterising(nullptr);
  }

  void DrawWorld(const Camera& camera, GLuint target) {
    const Rect viewport = Screen::Viewport();
    // With the viewport starting at 100, 0 and 2 pixels a unit, the point 50, 20 lands on 200, 40.
    const auto inPixels = [&](Vec2 point) { return viewport.min + point * Screen::PixelsPerUnit(); };
    const Rect area = camera.ScreenArea();
    drawCalls += world.Draw({.camera = camera,
                             .targetPixels = Screen::WindowPixels(),
                             .area = {inPixels(area.min), inPixels(area.max)},
                             .clip = viewport},
                            target);
  }

  DrawListPass graphicsPass;
  // Built from `graphicsPass`, so it must be declared after it.
  WorldLayer world{graphicsPass};
  DrawList list;
  std::optional<Framebuffer> offscreen;
  int drawCalls = 0;
};

}  // namespace

void Renderer::DrawToWindow() { Global<Pipeline>().DrawFrame(kWindow); }

void Renderer::DrawOffscreen() {
  Pipeline& pipeline = Global<Pipeline>();
  pipeline.DrawFrame(pipeline.Offscreen(Screen::WindowPixels()));
  glFinish();
}

Bitmap Renderer::Screenshot() {
  DrawOffscreen();
  return ReadBoundTarget(Screen::WindowPixels());
}

Bitmap Renderer::Photograph(const Camera& camera, const PhotoOptions& options) {
  Global<Pipeline>().DrawPhoto(camera, options);
  return ReadBoundTarget(options.pixels);
}

int Renderer::DrawCalls() { return Global<Pipeline>().DrawCalls(); }

}  // namespace engine
