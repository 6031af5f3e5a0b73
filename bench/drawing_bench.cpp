/*
 * Measures what the renderer takes for one offscreen frame while a crowded board is pouring its
 * stacks, and relates it to the cost of a plain textured triangle over a target of the window's
 * size. A level parsed from text replaces level 2, and a check queued on the middle cell sets the
 * pours going. Every iteration advances the game one step untimed, then times the two drawings, so
 * both medians come from the same stretch of the run.
 */
#include <benchmark/benchmark.h>

#include "board/data/level_file.h"
#include "board/level_manager.h"
#include "drive/board.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "measures.h"
#include "platform/gl.h"

namespace zantrix {
namespace {

namespace gl = platform::gl;

/// Thirty stacks of ten, which have a long way to pour.
constexpr std::string_view kCrowdedLevel = R"(
target: 1000
board: |2
        .
      1   2
    2   3   1
  .   1   2   .
    3   1   3
  1   2   3   2
    1   2   1
  2   3   1   3
    2   3   2
  .   1   2   .
    3   .   1
      2   3
        .
legend:
  1: {stack: B3G3R2Y2}
  2: {stack: V3C3R2Y2}
  3: {stack: O3K3R2Y2}
colors: {YELLOW: {}, RED: {}}
pieces: [2, 4]
groups: [1, 3]
)";

/// The yardstick: one textured triangle over the whole screen.
class TexturedPass {
 public:
  void Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    glViewport(0, 0, size.x, size.y);
    // The renderer has drawn just before; a feature it left on could cut the triangle short or
    // change its cost.
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(feature);
    vertices.Bind();
    program.Use();
    texture.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // GL may only queue the draw; waiting for its end makes the time cover the drawing itself.
    glFinish();
  }

 private:
  IVec2 size = Screen::WindowPixels();
  gl::Framebuffer target{size};
  gl::Texture texture{size, GL_RGBA8, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y, 128).data()};
  gl::VertexArray vertices;
  // Vertices 0, 1 and 2 get uv (0,0), (2,0) and (0,2), thus positions (-1,-1), (3,-1) and (-1,3):
  // the screen is covered without any vertex data.
  gl::Program program{R"(
      out vec2 uv;
      void main() {
        uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
        gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
      })",
                      R"(
      uniform sampler2D picture;
      in vec2 uv;
      out vec4 color;
      void main() { color = texture(picture, uv); })"};
};

void FrameOf300PiecesInMidMerge(benchmark::State& state) {
  Driver driver(PlayerAt(2));
  driver.Settle();
  GoToLevel(driver, 2);
  driver.Settle();
  LevelManager& manager = *LevelManager::Instance();
  manager.LoadLevel(ParseLevel(kCrowdedLevel, "crowded"), nullptr);
  driver.Settle();
  Renderer::DrawOffscreen();
  manager.QueueCheck((*LevelManager::CurrentBoard())[LevelManager::CurrentBoard()->Count() / 2]);

  const TexturedPass yardstick;
  Samples frames, passes;
  int drawCalls = 0;
  for (auto _ : state) {
    driver.Step();
    frames.Time(&Renderer::DrawOffscreen);
    passes.Time([&] { yardstick.Draw(); });
    drawCalls = std::max(drawCalls, Renderer::DrawCalls());
  }
  // After the run has ended, the frames would show a board at rest and lower the median.
  if (!manager.IsLock()) state.SkipWithError("the merge ended before the measuring did");
  state.SetLabel(fmt::format("{:.1f} ms, {:.1f} textured passes (bar 14); {} draw calls (bar 60)", frames.Median(),
                             frames.Median() / passes.Median(), drawCalls));
}
BENCHMARK(FrameOf300PiecesInMidMerge)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantrix
