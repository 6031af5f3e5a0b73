#pragma once

#include "framework/singleton.h"

namespace zantrix {

/// The toast that says that no video is available.
class AdNotify : public SerializedSingleton<AdNotify> {
 public:
  /// The failure callback for a rewarded video: shows the toast of whichever scene is there by then.
  static Callback OnFailed();

  void Show();

 private:
  Ref<Node> background;
  Ref<Node> text;

  FIELDS(AdNotify, (Component), background, text)
};

}  // namespace zantrix
