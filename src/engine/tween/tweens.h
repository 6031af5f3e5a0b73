#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

enum class Axis { X, Y, Z };

/// How a rotation reads its angles.
enum class Turn {
  /// Each angle goes the short way round.
  Shortest,
  /// From the present angles, taken in [0, 360), to the given ones as they stand.
  Beyond360,
  /// The given angles are added to the present ones.
  Relative,
};

/// The line through the points of a path.
enum class PathShape { Linear, CatmullRom };

/// Makes tweens and finds them by target. A tween's target is the node, component or owner that it was made for.
namespace tween {

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween Move(Ref<Node> node, Axis axis, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds);
Tween AnchorMove(Ref<Node> node, Vec2 to, float seconds);
Tween AnchorMove(Ref<Node> node, Axis axis, float to, float seconds);
/// Changes the size delta.
Tween Resize(Ref<Node> node, Vec2 to, float seconds);

/// One arc that rises `power` above the way from here to there. Linear by default.
Tween LocalJump(Ref<Node> node, Vec3 to, float power, float seconds);
/// From where the node is through `points`, at an even pace before easing.
Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Linear);

Tween Scale(Ref<Node> node, float to, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, Axis axis, float to, float seconds);

Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
/// Turns about a single axis, the shortest way.
Tween LocalOrient(Ref<Node> node, Quat to, float seconds);

Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Fade(Ref<CanvasGroup> group, float to, float seconds);
Tween Fill(Ref<Graphic> graphic, float to, float seconds);

/// Feeds `set` for as long as `owner` lives.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
/// The same, from what `get` gives when the tween starts.
Tween Value(Owner owner, std::function<float()> get, float to, float seconds, std::function<void(float)> set);
/// The same in whole numbers, rounded to the nearest.
Tween Count(Owner owner, int from, int to, float seconds, std::function<void(int)> set);

/// Calls after a pause in unscaled time. It has no target.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

// The steps of a sequence belong to it: these reach only tweens that run by themselves.
void Kill(Owner target);
void Complete(Owner target, Callbacks callbacks = Callbacks::All);
bool IsTweening(Owner target);
int LiveCount();
/// Makes room for this many tweens and sequences that run by themselves.
void SetCapacity(int tweeners, int sequences);

}  // namespace tween
}  // namespace engine
