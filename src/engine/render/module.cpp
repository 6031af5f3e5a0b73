/*
 * Adds the component classes for drawing, and `Collider` with them, to the given `Types` in one
 * call; a class missing from the list is not added here.
 */
#include "engine/render/module.h"

#include "engine/reflect/types.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon.h"

namespace engine {

void RegisterRendering(Types& types) {
  types.Add<Backdrop, Camera, Collider, MeshRenderer, BlobShadow, ParticleSystem, LineRenderer, TrailRenderer>();
}

}  // namespace engine
