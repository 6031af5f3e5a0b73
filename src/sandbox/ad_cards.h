#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace zantrix {

/// What the ad sandboxes show in place of a full-screen advertisement. It runs for a moment, and can be closed early.
class AdCard : public Component {
 public:
  /// `onClosed` hears whether it was watched to the end.
  static void Play(std::string_view network, bool rewarded, Handler<bool> onClosed);

 private:
  void OnUpdate() override;

  void Close(bool watchedToTheEnd);

  float duration = 3;
  Ref<Text> source;
  Ref<Text> countdown;
  Ref<Graphic> progress;
  /// Shown for a rewarded video only.
  Ref<Node> promise;
  Ref<Button> close;

  float elapsed = 0;
  Handler<bool> onClosed;

  FIELDS(AdCard, (Component), duration, source, countdown, progress, promise, close)
};

/// The sandboxes' banner. It takes a strip off the bottom of the window, so that it covers nothing of the game.
class AdBanner : public Component {
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Node> strip;

  FIELDS(AdBanner, (Component), strip)
};

}  // namespace zantrix
