#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace zantrix {

/// A small label that keeps rising, playing the first clip of its animator, and sinking back.
class NotificationTag : public Component {
 public:
  void SetNameTag(std::string text) { tagName->SetText(std::move(text)); }
  /// One cycle.
  Tween Animation();

 private:
  void OnCreate() override { startPos = GetNode().AnchoredPosition(); }
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> tagName;
  Vec3 offsetY;
  /// The pause at the start of every cycle.
  float timeOffset = 0;

  Vec2 startPos;

  FIELDS(NotificationTag, (Component), tagName, offsetY, timeOffset)
};

}  // namespace zantrix
