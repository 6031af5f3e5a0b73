/*
 * Builds animations and hands them to the run's TweenRunner. A property tween is made of a
 * Channel, which reads and writes the property as a Vec4, and a Planner, which gets the start
 * value when the tween first plays and returns the Route from eased progress to value. Plain
 * changes go through To and its straight route; jumps, paths and rotations bring planners of their
 * own. Kill, Complete and IsTweening act on what the runner finds for a target.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_timeline.h"
#include "engine/ui/canvas.h"

namespace engine::tween {
namespace {

using Planner = ValueTimeline::Planner;
using Property = ValueTimeline::Property;
using Route = ValueTimeline::Route;

/// A property of an object, with that object.
struct Channel {
  Owner subject;
  Property property;
};

template <class T>
T Unpack(Vec4 parts) {
  if constexpr (std::is_same_v<T, float>) {
    return parts.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {parts.r, parts.g, parts.b, parts.a};
  } else {
    return T(parts);
  }
}

// T comes from the getter alone, so the setter has to take that same type by value. Neither lambda
// checks that the subject still lives: ValueTimeline does so before it calls them.
template <class Subject, class T>
Channel Of(Ref<Subject> subject, T (Subject::*get)() const, std::type_identity_t<void (Subject::*)(T)> set) {
  return {subject,
          {.read = [=] { return TweenValue(((*subject).*get)()).parts; },
           .write = [=](Vec4 parts) { ((*subject).*set)(Unpack<T>(parts)); }}};
}

Channel Position(Ref<Node> node) { return Of(node, &Node::Position, &Node::SetPosition); }
Channel LocalPosition(Ref<Node> node) { return Of(node, &Node::LocalPosition, &Node::SetLocalPosition); }
Channel AnchoredPosition(Ref<Node> node) { return Of(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition); }
Channel LocalScale(Ref<Node> node) { return Of(node, &Node::LocalScale, &Node::SetLocalScale); }

/// One part of a vector, leaving the others free to change meanwhile.
Channel Along(Axis axis, const Channel& whole) {
  const int index = static_cast<int>(axis);
  const auto write = [index, property = whole.property](Vec4 parts) {
    // Read afresh for each write: a copy kept from the start would undo a tween that runs on
    // another axis.
    Vec4 value = property.read();
    // A single number fills all four parts, both in a TweenValue and in what the reader below
    // returns, so x carries it whichever axis is meant.
    value[index] = parts.x;
    property.write(value);
  };
  return {whole.subject, {[index, read = whole.property.read] { return Vec4(read()[index]); }, write}};
}

Route Straight(Vec4 from, Vec4 to) {
  return [=](float progress) { return glm::mix(from, to, progress); };
}

Tween Start(Channel channel, Planner planner, float seconds) {
  return Global<TweenRunner>().Start(
      std::make_shared<ValueTimeline>(channel.subject, std::move(channel.property), std::move(planner), seconds));
}

Tween To(Channel channel, TweenValue to, float seconds) {
  return Start(
      std::move(channel), [to](Vec4 from) { return Straight(from, to.parts); }, seconds);
}

Planner Arc(Vec3 to, float power) {
  return [=](Vec4 from) -> Route {
    return [=](float t) {
      Vec4 point = glm::mix(from, Vec4(to, 0), t);
      // The last term is zero at both ends and equals `power` halfway. From height 0 to 10 with a
      // power of 5, t = 0.5 gives 7.5 from the eased climb plus 5, so 12.5, while x and z are just
      // halfway.
      point.y = glm::mix(from.y, to.y, Eased(Ease::OutQuad, t)) + 4 * power * t * (1 - t);
      return point;
    };
  };
}

Planner Through(std::vector<Vec3> points, PathShape shape) {
  return [points = std::move(points), shape](Vec4 from) -> Route {
    // The start value becomes the first point, so the path sets out from where the node is when
    // the tween starts. The path is built once here, and each frame only looks up a place on it.
    std::vector<Vec3> all{Vec3(from)};
    all.insert(all.end(), points.begin(), points.end());
    return [path = EvenPath(std::move(all), shape)](float progress) { return Vec4(path.At(progress), 0); };
  };
}

Planner Turning(Vec3 degrees, Turn turn) {
  return [=](Vec4 from) {
    // A full turn that reads back a hair short of 360 is no turn.
    constexpr float kRounding = 0.01f;
    Vec4 to(degrees, 0);
    for (int i = 0; i < 3; ++i) {
      // Without this, `Beyond360` from 359.995 to 90 would turn back by almost 270 degrees instead
      // of going forward by 90.
      if (from[i] < 360 && from[i] > 360 - kRounding) from[i] = 0;
      // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the angle runs on to
      // 370 rather than back through 180.
      if (turn == Turn::Shortest) to[i] = from[i] + std::remainder(degrees[i] - from[i], 360.0f);
      // From 30, a given 360 becomes 390, which is one whole turn.
      if (turn == Turn::Relative) to[i] += from[i];
    }
    return Straight(from, to);
  };
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 to, float seconds) { return To(Position(node), to, seconds); }

Tween Move(Ref<Node> node, Axis axis, float to, float seconds) { return To(Along(axis, Position(node)), to, seconds); }

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) { return To(LocalPosition(node), to, seconds); }

Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds) {
  return To(Along(axis, LocalPosition(node)), to, seconds);
}

Tween AnchorMove(Ref<Node> node, Vec2 to, float seconds) { return To(AnchoredPosition(node), to, seconds); }

Tween AnchorMove(Ref<Node> node, Axis axis, float to, float seconds) {
  return To(Along(axis, AnchoredPosition(node)), to, seconds);
}

Tween Resize(Ref<Node> node, Vec2 to, float seconds) {
  return To(Of(node, &Node::SizeDelta, &Node::SetSizeDelta), to, seconds);
}

Tween LocalJump(Ref<Node> node, Vec3 to, float power, float seconds) {
  // Linear, because Arc eases the height itself; the default curve on top would ease it twice.
  return Start(LocalPosition(node), Arc(to, power), seconds).SetEase(Ease::Linear);
}

Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathShape shape) {
  return Start(Position(node), Through(std::move(points), shape), seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds) { return To(LocalScale(node), to, seconds); }

Tween Scale(Ref<Node> node, Vec3 to, float seconds) { return To(LocalScale(node), to, seconds); }

Tween Scale(Ref<Node> node, Axis axis, float to, float seconds) {
  return To(Along(axis, LocalScale(node)), to, seconds);
}

Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
  return Start(Of(node, &Node::Euler, &Node::SetEuler), Turning(degrees, turn), seconds);
}

Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
  return Start(Of(node, &Node::LocalEuler, &Node::SetLocalEuler), Turning(degrees, turn), seconds);
}

Tween LocalOrient(Ref<Node> node, Quat to, float seconds) {
  // Quat's constructor takes w first, while the packed form keeps it last. The two lambdas must
  // stay each other's inverse, and being static they need no capture below.
  static constexpr auto kPack = [](Quat q) { return Vec4(q.x, q.y, q.z, q.w); };
  static constexpr auto kUnpack = [](Vec4 v) { return Quat(v.w, v.x, v.y, v.z); };
  const Property rotation{.read = [node] { return kPack(node->LocalRotation()); },
                          .write = [node](Vec4 parts) { node->SetLocalRotation(kUnpack(parts)); }};
  const auto planner = [to](Vec4 from) -> Route {
    return [=](float progress) { return kPack(glm::slerp(kUnpack(from), to, progress)); };
  };
  return Start({node, rotation}, planner, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
  return To(Of(graphic, &Graphic::GetColor, &Graphic::SetColor), to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float to, float seconds) {
  return To(Of(graphic, &Graphic::Alpha, &Graphic::SetAlpha), to, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float to, float seconds) {
  return To(Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), to, seconds);
}

Tween Fill(Ref<Graphic> graphic, float to, float seconds) {
  return To(Of(graphic, &Graphic::FillAmount, &Graphic::SetFillAmount), to, seconds);
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Value(
      owner, [from] { return from; }, to, seconds, std::move(set));
}

Tween Value(Owner owner, std::function<float()> get, float to, float seconds, std::function<void(float)> set) {
  Property number{.read = [get = std::move(get)] { return Vec4(get()); },
                  .write = [set = std::move(set)](Vec4 parts) { set(parts.x); }};
  return To({owner, std::move(number)}, to, seconds);
}

Tween Count(Owner owner, int from, int to, float seconds, std::function<void(int)> set) {
  // By way of the progress, since a float cannot hold every int.
  return Value(owner, 0.0f, 1, seconds, [from, to, set = std::move(set)](double progress) {
    set(static_cast<int>(std::lround(std::lerp(from, to, progress))));
  });
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
  return Global<TweenRunner>().StartCall(owner, seconds, std::move(callback)).SetUnscaled();
}

void Kill(Owner target) {
  // Find returns handles in a list of its own, so callbacks that run during a kill can start or
  // end tweens without disturbing this loop.
  for (const Tween& found : Global<TweenRunner>().Find(target)) found.Kill();
}

void Complete(Owner target, Callbacks callbacks) {
  for (const Tween& found : Global<TweenRunner>().Find(target)) found.Complete(callbacks);
}

bool IsTweening(Owner target) { return !Global<TweenRunner>().Find(target).empty(); }

int LiveCount() { return Global<TweenRunner>().LiveCount(); }

void SetCapacity(int tweeners, int sequences) {
  // Both kinds share the runner's one list. Each count is clamped alone, so that -5 and 20 make
  // room for 20 and not 15.
  Global<TweenRunner>().SetCapacity(static_cast<std::size_t>(std::max(tweeners, 0) + std::max(sequences, 0)));
}

}  // namespace engine::tween
