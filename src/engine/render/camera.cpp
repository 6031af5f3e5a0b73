/*
 * Converts between world and screen for an orthographic view, and lists enabled cameras in a
 * roster that Main searches. WorldToPicture builds the forward transform, and ScreenToWorld undoes
 * it for the screen area, so the two have to change together.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/roster.h"

namespace engine {

Ref<Camera> Camera::Main() {
  const auto& cameras = Roster<Camera>::All();
  const auto found = std::ranges::find_if(cameras, [](const Camera* camera) { return camera->main; });
  return found == cameras.end() ? nullptr : *found;
}

float Camera::Aspect() const { return ScreenArea().Size().x / ScreenArea().Size().y; }

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToPicture(ScreenArea()) * Vec4(point, 1); }

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
  const Rect area = ScreenArea();
  // World units per screen unit: an area 600 high with an orthographic size of 5 gives 10 / 600,
  // so 60 units from the centre are 1 in the world.
  const Vec2 fromAxis = (point - area.Center()) * (2 * orthographicSize / area.Size().y);
  return GetNode().Position() + GetNode().Rotation() * Vec3(fromAxis, depth);
}

Ray Camera::ScreenToRay(Vec2 point) const { return {ScreenToWorld(point), GetNode().Forward()}; }

Rect Camera::ScreenArea() const { return frame ? frame->WorldRect() : Rect{{}, Screen::Size()}; }

Mat4 Camera::WorldToPicture(const Rect& area) const {
  const float zoom = area.Size().y / (2 * orthographicSize);
  const Mat4 toPicture = glm::scale(glm::translate(Mat4(1), Vec3(area.Center(), 0)), Vec3(zoom, zoom, 1));
  // Read from the right: move the camera to the origin, undo its rotation, then zoom and centre.
  // The zoom leaves z alone, which keeps it a distance in world units.
  return glm::translate(toPicture * glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace engine
