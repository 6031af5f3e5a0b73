/*
 * Builds meshes from short text descriptions and compares their signed volume with a known figure.
 * One number covers both closure and winding, since a gap or a reversed face changes the sum.
 */
#include "engine/render/model.h"

#include <numbers>

#include "support/fixtures.h"

namespace zantrix {
namespace {

using Models = SceneTest;

/// Right only for a closed mesh that is wound the right way, wherever it stands.
float Volume(const Mesh& mesh) {
  // Adds the signed volume of the tetrahedron between each triangle and the origin; the parts
  // outside the mesh cancel out. The index count must be a multiple of three.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(Models, EveryShapeIsClosedAndFacesOutwards) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const std::pair<std::string, float> cases[] = {
      {"shape: Box, size: [1, 2, 3]", 6},
      {"shape: Box, size: [1, 2, 3], bevel: 0.1, scale: [-1, 1, 1]", 5.9f},
      {"shape: Box, copies: 3, step: [2, 0, 0]", 3},
      {"shape: Prism, radius: 1, bevel: 0.02", 2.6f},
      {"shape: Cylinder, radius: 1, height: 2, sides: 48", 2 * kPi},
      {"shape: Pyramid, radius: 1, height: 3", 2},
      {"shape: Sphere, radius: 1, sides: 48", 4.1f},
      {"shape: Torus, radius: 1, thickness: 1, length: 2, sides: 48", 0.707f * (2 * kPi + 4)},
  };
  for (const auto& [part, volume] : cases) {
    // Standing away from the origin, a missing face cannot go unnoticed by adding zero.
    const Mesh mesh = Assets::ParseData<Model>("parts: [{at: [3, 4, 5], " + part + "}]").Build();
    EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << part;
  }
}

TEST_F(Models, AnUnknownOneIsAnError) { EXPECT_THROW(Spawn("components: {MeshRenderer: {mesh: teapot}}"), DataError); }

}  // namespace
}  // namespace zantrix
