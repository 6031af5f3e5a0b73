/*
 * Plays a pop-in, a wait and a pop-out, 0.3 + 0.5 + 0.3 = 1.1 seconds in all, then deactivates the
 * node so that showing it again replays them.
 */
#include "meta/profile/profile_noti.h"

#include "engine/tween/tweens.h"

namespace zantrix {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kStaySeconds = 0.5f;

}  // namespace

void ProfileNoti::ShowNoti() {
  Node& line = notiText->GetNode();
  // Otherwise an earlier sequence could still reach its callback and hide the node during the new
  // one.
  tween::Kill(this);
  Sequence(this)
      .Append(tween::Scale(line, 1, kPopSeconds).From(0).SetEase(Ease::OutBack))
      .AppendInterval(kStaySeconds)
      .Append(tween::Scale(line, 0, kPopSeconds).SetEase(Ease::InBack))
      .AppendCallback(this, [this] { GetNode().SetActive(false); });
}

}  // namespace zantrix
