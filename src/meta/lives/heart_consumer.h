#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Takes a life for each retry, and one for leaving a lost level, be it for the home screen or by quitting.
class HeartConsumer : public Component {
  void OnCreate() override;
  void OnDestroy() override { ConsumeHeart(); }
  void OnQuit() override { ConsumeHeart(); }

  void ConsumeHeart();

  /// A quit is followed by the end of the scene, and the two must not both charge.
  bool consumed = false;

  FIELDS(HeartConsumer, (Component))
};

}  // namespace zantrix
