#include "framework/widgets/notification_tag.h"

#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"

namespace zantrix {
namespace {

constexpr float kMoveTime = 0.3f;

}  // namespace

Tween NotificationTag::Animation() {
  const Ref<Animator> animator = Get<Animator>();
  const AnimationClip& clip = animator->Clips().at(0);
  return Sequence()
      .AppendInterval(timeOffset)
      .Append(tween::AnchorMove(GetNode(), startPos + Vec2(offsetY), kMoveTime))
      .AppendCallback(animator, [animator, name = clip.name] { animator->Play(name); })
      .AppendInterval(clip.Length())
      .Append(tween::AnchorMove(GetNode(), startPos, kMoveTime));
}

void NotificationTag::OnEnable() {
  // A loop returns to where its first cycle began, which must not be where the last one was cut off.
  GetNode().SetAnchoredPosition(startPos);
  Animation().SetTarget(this).SetLoops(Tween::kForever);
}

void NotificationTag::OnDisable() { tween::Kill(this); }

}  // namespace zantrix
