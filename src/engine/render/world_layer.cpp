/*
 * Renders the world's meshes and graphics into an offscreen framebuffer, then blends that over the
 * target. `Draw` has `Gather` refill the queue and the list on every call, since their contents
 * are what it compares with `drawn`. Only a difference makes `DrawSamples` render again, while
 * `Composite` runs whenever the bounds are not empty. Both passes rely on the scissor test that
 * `Draw` enables around them.
 */
#include "engine/render/world_layer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_pass.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr int kSamplesPerSide = 2;
/// How far before and behind the camera things are still drawn.
constexpr float kDepthRange = 200;

// One triangle over the whole target. Each pixel's centre falls between four samples, so one fetch averages them.
constexpr std::string_view kVertexShader = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D samples;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(samples, uv); })";

Rect Scaled(const Rect& rect, float factor) { return {rect.min * factor, rect.max * factor}; }

template <class T>
std::string BytesOf(const std::vector<T>& items) {
  return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

void Scissor(const Rect& rect) {
  const IVec2 origin = rect.min;
  const IVec2 size = rect.Size();
  glScissor(origin.x, origin.y, size.x, size.y);
}

void BindTarget(GLuint framebuffer, IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace

WorldLayer::WorldLayer(DrawListPass& graphicsPass)
    : graphicsPass(graphicsPass), compositor(kVertexShader, kFragmentShader) {}

int WorldLayer::Draw(const WorldView& view, GLuint target) {
  const IVec2 size = view.targetPixels * kSamplesPerSide;
  const Mat4 toSamples = view.camera.WorldToPicture(Scaled(view.area, kSamplesPerSide));
  const Mat4 toClip = glm::ortho<float>(0, size.x, 0, size.y, -kDepthRange, kDepthRange) * toSamples;
  const Rect bounds = Gather(view, toSamples, toClip);
  if (bounds.Empty()) return 0;

  // A new framebuffer holds none of the samples that `drawn` describes, so that is reset to make
  // the comparison below differ.
  if (!samples || samples->Size() != size) {
    samples.emplace(size);
    drawn = {};
  }
  glEnable(GL_SCISSOR_TEST);
  // The one counted here is the draw in `Composite`.
  int drawCalls = 1;
  Contents contents{toClip, bounds, meshes.Instances(), meshes.Batches(),
                    BytesOf(graphics.Vertices()) + BytesOf(graphics.Batches())};
  if (contents != drawn) {
    drawCalls += DrawSamples(contents);
    drawn = std::move(contents);
  }

  BindTarget(target, view.targetPixels);
  Scissor(bounds);
  Composite();
  glDisable(GL_SCISSOR_TEST);
  return drawCalls;
}

int WorldLayer::DrawSamples(const Contents& contents) {
  BindTarget(samples->Id(), samples->Size());
  // The scissor limits `glClear` too, so older samples stay outside the bounds; `Composite` is
  // held to the same bounds and does not show them.
  Scissor(Scaled(contents.bounds, kSamplesPerSide));
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  meshPass.Draw(meshes, contents.toClip);
  return static_cast<int>(meshes.Batches().size()) + graphicsPass.Draw(graphics, DrawListPass::Depth::Test);
}

/// Fills the queue and the list, and returns the whole pixels of the target that they touch.
Rect WorldLayer::Gather(const WorldView& view, const Mat4& toSamples, const Mat4& toClip) {
  meshes.Begin(toSamples, Scaled(view.clip, kSamplesPerSide));
  graphics.Begin(toClip, view.targetPixels * kSamplesPerSide);
  if (view.root) {
    meshes.Add(*view.root);
    PaintWorld(graphics, *view.root);
  } else {
    for (const Node* root : Scenes::Roots()) meshes.Add(*root);
    PaintWorld(graphics);
  }
  meshes.End();

  Rect bounds = meshes.Bounds();
  for (const DrawList::PackedVertex& vertex : graphics.Vertices()) {
    bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
  }
  // From samples to target pixels, rounded outwards so that partly covered pixels are kept:
  // samples 3 to 9 become 1.5 to 4.5, then pixels 1 to 5.
  bounds = Scaled(bounds, 1.0f / kSamplesPerSide).Intersection(view.clip);
  return {glm::floor(bounds.min), glm::ceil(bounds.max)};
}

void WorldLayer::Composite() {
  compositor.Use();
  samples->ColorTexture().Bind();
  noAttributes.Bind();
  glEnable(GL_BLEND);
  // Averaging with the clear colour has already weighted the colour by coverage: one opaque white
  // sample in four gives colour 0.25 and alpha 0.25, so multiplying by alpha again would darken
  // edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
}

}  // namespace engine
