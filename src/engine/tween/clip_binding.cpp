/*
 * Turns the key tracks of a clip into a flat list of channels, each with one closure that writes
 * the sampled value and one that restores the original. The constructor finds the node of each
 * track and lets Bind add a channel for each property that has keys. Pose and Undo then walk that
 * list and need neither the clip nor a search by name, since the closures own copies of the keys
 * and eases.
 */
#include "engine/tween/clip_binding.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

template <class T>
T Blend(T from, T to, float progress) {
  return glm::mix(from, to, progress);
}
Color Blend(Color from, Color to, float progress) { return Color::Mix(from, to, progress); }
// A flag cannot be mixed, so it holds the earlier key's value until the next key is reached.
bool Blend(bool from, bool /*to*/, float /*progress*/) { return from; }

// The keys must not be empty, which Bind ensures, since a time before the first key reads that
// key.
template <class T>
T Sample(const AnimationTrack::Keys<T>& keys, const AnimationTrack::Keys<Ease>& eases, Ease ease, float time) {
  // The first key strictly later than the time. A time exactly on a key therefore starts the
  // segment after it, at progress 0.
  const auto after = keys.upper_bound(time);
  if (after == keys.begin()) return after->second;
  const auto before = std::prev(after);
  if (after == keys.end()) return before->second;
  // The ease of a segment belongs to the key that ends it: with keys at 1 and 3, an ease stored at
  // 3 shapes the stretch between them, and time 1.5 is progress 0.25.
  if (const auto own = eases.find(after->first); own != eases.end()) ease = own->second;
  return Blend(before->second, after->second, Eased(ease, (time - before->first) / (after->first - before->first)));
}

float Angle(const Node& node) { return node.LocalEuler().z; }
void SetAngle(Node& node, float degrees) { node.SetLocalEuler({0, 0, degrees}); }
void SetScale(Node& node, Vec3 scale) { node.SetLocalScale(scale); }

}  // namespace

template <class Subject, class T, class Get, class Set>
void ClipBinding::Bind(const AnimationTrack& track, const AnimationTrack::Keys<T>& keys, Ref<Subject> subject, Get get,
                       Set set) {
  // This comes before the subject check, so a track may lack a graphic as long as it has no keys
  // for one.
  if (keys.empty()) return;
  if (!subject) throw DataError(fmt::format("the track of \"{}\" needs a graphic there", track.node));
  const auto write = [subject, set](T value) { std::invoke(set, *subject, value); };
  channels.push_back({
      .subject = subject,
      .pose = [=, eases = track.eases, ease = track.ease](float time) { write(Sample(keys, eases, ease, time)); },
      .undo = [write, original = std::invoke(get, *subject)] { write(original); },
  });
}

ClipBinding::ClipBinding(const AnimationClip& clip, Node& root) {
  for (const AnimationTrack& track : clip.tracks) {
    const Ref<Node> node = track.node.empty() ? Ref(root) : root.Find(track.node);
    if (!node)
      throw DataError(fmt::format("clip \"{}\": no \"{}\" is below \"{}\"", clip.name, track.node, root.Path()));
    BindTransform(track, *node);
    BindLook(track, *node);
  }
}

void ClipBinding::BindTransform(const AnimationTrack& track, Node& node) {
  Bind(track, track.position, Ref(node), &Node::LocalPosition, &Node::SetLocalPosition);
  Bind(track, track.at, Ref(node), &Node::AnchoredPosition, &Node::SetAnchoredPosition);
  Bind(track, track.rotation, Ref(node), &Node::LocalEuler, &Node::SetLocalEuler);
  Bind(track, track.angle, Ref(node), &Angle, &SetAngle);
  Bind(track, track.scale, Ref(node), &Node::LocalScale, &SetScale);
}

void ClipBinding::BindLook(const AnimationTrack& track, Node& node) {
  Bind(track, track.color, node.Get<Graphic>(), &Graphic::GetColor, &Graphic::SetColor);
  // A canvas group takes precedence over a graphic on the same node for alpha.
  if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>()) {
    Bind(track, track.alpha, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  } else {
    Bind(track, track.alpha, node.Get<Graphic>(), &Graphic::Alpha, &Graphic::SetAlpha);
  }
  Bind(track, track.active, Ref(node), &Node::ActiveSelf, &Node::SetActive);
}

void ClipBinding::Pose(float time) const {
  for (const Channel& channel : channels) {
    // Tested per channel and on each call, because a node or component may die at any time after
    // binding.
    if (channel.subject) channel.pose(time);
  }
}

void ClipBinding::Undo() const {
  for (const Channel& channel : channels) {
    if (channel.subject) channel.undo();
  }
}

}  // namespace engine
