#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Takes a life for each retry, and one for leaving a lost level, be it for the home screen or by quitting.
class HeartConsumer : public Component {
 public:
  /// Takes the life that a pending loss costs, as of the moment of the loss, and ends the loss in the same save, so
  /// that it is charged once: nothing for a loss made while lives were unlimited.
  static void ConsumeHeart();
  /// Charges what a game killed on its lose screen left pending, as leaving the screen would have.
  static void ConsumeOwedHeart();

 private:
  void OnCreate() override;
  void OnDestroy() override { ConsumeHeart(); }
  void OnQuit() override { ConsumeHeart(); }

  FIELDS(HeartConsumer, (Component))
};

/// Charges the loss that a killed game left pending. It belongs on the home screen, where every run begins.
class OwedHeart : public Component {
  void OnStart() override { HeartConsumer::ConsumeOwedHeart(); }

  FIELDS(OwedHeart, (Component))
};

}  // namespace zantrix
