/*
 * Draws a queue's batches by instancing, with lighting worked out in the vertex shader. The
 * instances of the whole queue go into one buffer, and each batch aims the per-instance attributes
 * at its own stretch of it. A mesh is uploaded the first time it is drawn and found again by its
 * address, so it has to stay in place and unchanged from then on.
 */
#include "engine/render/mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using platform::gl::VertexArray;

// All lighting is per vertex, which leaves a software rasteriser next to nothing to do per pixel.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 partColor;
layout(location = 3) in vec2 toneAndTinted;
layout(location = 4) in mat3x4 toWorld;
layout(location = 7) in vec4 materialColor;
layout(location = 8) in vec2 litAndGloss;
uniform mat4 worldToClip;
out vec4 color;

const vec3 kToLight = vec3(-0.417, 0.854, -0.312);
const vec3 kHighlight = vec3(-0.42, 0.66, -0.623);
const float kContrast = 0.33;
const float kUndersideShade = 0.24;

void main() {
  gl_Position = worldToClip * vec4(vec4(position, 1.0) * toWorld, 1.0);

  mat3 axes = transpose(mat3(toWorld));
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 facing = normalize(axes * (normal / (squaredScale + 1e-9)));
  // Light is counted from that of a face that looks straight up, which therefore keeps its exact colour.
  float light = (dot(facing, kToLight) - kToLight.y) * kContrast + min(facing.y, 0.0) * kUndersideShade;
  float shine = smoothstep(0.8, 1.0, dot(facing, kHighlight)) * litAndGloss.y;
  float tone = toneAndTinted.x + (light + shine * shine) * litAndGloss.x;

  vec3 base = partColor.rgb * mix(vec3(1.0), materialColor.rgb, toneAndTinted.y);
  // Shade deepens the hue as it darkens, so that yellow turns to gold and not to mud.
  vec3 hue = base / max(max(base.r, base.g), max(base.b, 1e-3));
  float shade = clamp(-tone, 0.0, 1.0);
  vec3 shaded = base * (1.0 - shade) * mix(vec3(1.0), hue, shade);
  float alpha = partColor.a * materialColor.a;
  color = vec4(mix(shaded, vec3(1.0), clamp(tone, 0.0, 1.0)) * alpha, alpha);
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

}  // namespace

MeshPass::Uploaded::Uploaded(const Mesh& mesh) {
  using Vertex = Mesh::Vertex;
  // The vertex array records the index buffer and the attribute pointers, so it has to be bound
  // before either is set.
  layout.Bind();
  indices.Upload(mesh.indices, GL_STATIC_DRAW);
  vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
  VertexArray::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  VertexArray::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  VertexArray::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  // Two floats are read from `tone` on, so `tinted` has to stay right behind it in Vertex.
  VertexArray::Attribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, tone));
}

MeshPass::MeshPass() : program(kVertexShader, kFragmentShader) {}

void MeshPass::Draw(const MeshQueue& queue, const Mat4& worldToClip) {
  program.Use();
  glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, glm::value_ptr(worldToClip));
  instances.Upload(queue.Instances());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  // GL takes counter-clockwise as the front by default, which would cull the outsides of these
  // meshes.
  glFrontFace(GL_CW);
  // The shader has already multiplied the colour by its alpha, so the source is not scaled again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const MeshQueue::Batch& batch : queue.Batches()) Draw(batch);

  // The depth mask also governs clearing, so leaving it off after a blended batch would keep the
  // next clear from touching depth.
  glDepthMask(GL_TRUE);
  for (const GLenum state : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(state);
  glBindVertexArray(0);
}

void MeshPass::Draw(const MeshQueue::Batch& batch) {
  using Instance = MeshQueue::Instance;
  // Only a mesh not met before is uploaded here. That binds its own vertex buffer, so the instance
  // buffer is bound after this line.
  meshes.try_emplace(batch.mesh, *batch.mesh).first->second.layout.Bind();

  // ES 3.0 has no base instance, so the attributes are pointed at the batch's first.
  instances.Bind();
  const auto attribute = [&](GLuint location, int components, std::size_t offset) {
    VertexArray::Attribute(location, components, GL_FLOAT, sizeof(Instance), batch.first * sizeof(Instance) + offset,
                           VertexArray::Step::PerInstance);
  };
  // A mat3x4 takes one location for each of its three columns, here 4 to 6, and each carries a row
  // of the world matrix.
  for (GLuint row = 0; row < 3; ++row) attribute(4 + row, 4, offsetof(Instance, toWorld) + row * sizeof(Vec4));
  attribute(7, 4, offsetof(Instance, color));
  attribute(8, 2, offsetof(Instance, lit));

  // What blends is tested against depth but does not write it, so it cannot hide what is blended
  // after it.
  batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glDepthMask(!batch.blended);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                          batch.count);
}

}  // namespace engine
