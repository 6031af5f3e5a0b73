/*
 * Draws a DrawList with GL, one call per batch. Pictures newly placed in the atlas are copied to
 * page textures first, then the vertices and indices are uploaded, and each batch picks the
 * textured or the plain shader. BeginFrame has to come before the frame's lists are filled,
 * because it may empty the atlas that their regions point into.
 */
#include "engine/render/draw_list_pass.h"

#include <cstddef>

#include "engine/core/global.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "platform/gl.h"

namespace engine {
namespace {

namespace gl = platform::gl;

/// Past this many pages, most of the atlas is pictures that are no longer shown, and it starts afresh.
constexpr int kMostPages = 4;

// With uPixelSize at 2 / size, pixel 0 lands on -1 and pixel 800 of 800 on 1. The depth is passed
// on as it is.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aUvAndRamp;
layout(location = 2) in vec4 aColor;
uniform vec2 uPixelSize;
out vec4 vUvAndRamp;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition.xy * uPixelSize - 1.0, aPosition.z, 1.0);
  vUvAndRamp = aUvAndRamp;
  vColor = aColor;
})";

// The ramp is clamped before the colour is applied, so a steep gain cannot make the result
// brighter than the vertex colour. A gain of 1 and a bias of 0 leave the texel alone.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D uPage;
in vec4 vUvAndRamp;
in vec4 vColor;
out vec4 result;
void main() {
  result = clamp(texture(uPage, vUvAndRamp.xy) * vUvAndRamp.z + vUvAndRamp.w, 0.0, 1.0) * vColor;
})";

constexpr std::string_view kPlainShader = R"(
in vec4 vColor;
out vec4 result;
void main() { result = vColor; })";

struct Shader {
  explicit Shader(std::string_view fragmentSource) : program(kVertexShader, fragmentSource) {}

  void Use(IVec2 targetPixels) const {
    const Vec2 size = 2.0f / Vec2(targetPixels);
    program.Use();
    // Uniforms belong to a program, so each shader has to be given the size itself.
    glUniform2f(pixelSize, size.x, size.y);
  }

  gl::Program program;
  // Must stay declared after `program`, which it is looked up in.
  GLint pixelSize = program.Uniform("uPixelSize");
};

}  // namespace

struct DrawListPass::Resources {
  Resources() {
    using Vertex = DrawList::PackedVertex;
    static_assert(offsetof(Vertex, ramp) == offsetof(Vertex, uv) + sizeof(Vec2), "they are read as one attribute");
    layout.Bind();
    vertices.Bind();
    gl::VertexArray::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::VertexArray::Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::VertexArray::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Unbound so that later buffer bindings elsewhere do not end up in this layout.
    glBindVertexArray(0);
  }

  void UpdatePages() {
    for (const auto& [page, origin, bitmap] : Global<Atlas>().TakeUploads()) {
      while (std::ssize(pages) <= page) pages.emplace_back(IVec2(Atlas::kPageSize));
      pages[page].Update(origin, {bitmap.width, bitmap.height}, bitmap.pixels.data());
    }
  }

  void Draw(const DrawList::Batch& batch, IVec2 targetPixels) const {
    const bool sampled = batch.page != AtlasRegion::kAnyPage;
    (sampled ? textured : plain).Use(targetPixels);
    if (sampled) pages[batch.page].Bind();
    // GL wants the start in bytes: index 6 is at byte 24.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
  }

  Shader textured{kTexturedShader};
  Shader plain{kPlainShader};
  gl::VertexArray layout;
  gl::Buffer vertices{GL_ARRAY_BUFFER};
  gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
  std::vector<gl::Texture> pages;
};

DrawListPass::DrawListPass() : resources(std::make_unique<Resources>()) {
  // What an earlier pass uploaded went with its textures.
  Global<Atlas>().Clear();
}

// Defined here, where Resources is complete, as the unique_ptr needs that to delete it.
DrawListPass::~DrawListPass() = default;

void DrawListPass::BeginFrame() {
  // Between frames is the time for this, since regions are good until the frame ends.
  if (Atlas& atlas = Global<Atlas>(); atlas.PageCount() > kMostPages) atlas.Clear();
}

int DrawListPass::Draw(const DrawList& list, Depth depth) {
  // An empty list touches no GL state, and pictures waiting for upload stay with the atlas until a
  // later draw.
  if (list.Indices().empty()) return 0;
  // Binding a texture affects the active unit, so unit 0, which samplers read by default, is
  // chosen before pages are updated or bound.
  glActiveTexture(GL_TEXTURE0);
  resources->UpdatePages();
  // The index buffer's binding is part of the vertex array, so the layout is bound before the
  // indices are uploaded.
  resources->layout.Bind();
  resources->vertices.Upload(list.Vertices());
  resources->indices.Upload(list.Indices());

  glDisable(GL_CULL_FACE);
  (depth == Depth::Test ? glEnable : glDisable)(GL_DEPTH_TEST);
  // The order of the list decides what covers what, so blended triangles must not hide later ones
  // through the depth buffer.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The source is taken as it is because its colour is already multiplied by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const DrawList::Batch& batch : list.Batches()) resources->Draw(batch, list.TargetPixels());
  glDisable(GL_BLEND);
  // Turned on again because clearing the depth buffer also obeys this mask.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  // The number of draw calls made.
  return static_cast<int>(list.Batches().size());
}

}  // namespace engine
