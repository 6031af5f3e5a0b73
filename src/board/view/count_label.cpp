/*
 * Shows and hides a stack's count by tweening its text's scale to 1 or 0, while Update sets only
 * the holder's height and leaves its x and z alone.
 */
#include "board/view/count_label.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace zantrix {

void CountLabel::Update(Node& holder, Text& text, float height, int count) {
  const Vec3 position = holder.Position();
  holder.SetPosition({position.x, height, position.z});
  text.SetText(std::to_string(count));
}

Tween CountLabel::Show(Text& text) { return tween::Scale(text.GetNode(), 1, kSeconds).SetEase(Ease::OutBack); }

Tween CountLabel::Hide(Text& text, float seconds) { return tween::Scale(text.GetNode(), 0, seconds); }

}  // namespace zantrix
