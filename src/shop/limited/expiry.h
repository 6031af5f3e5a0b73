#pragma once

#include "player/date_time_data.h"

namespace zantrix {

class MonoCountdown;
class UIEffectManager;

/// An offer that ends.
class IExpireTime {
 public:
  virtual ~IExpireTime() = default;

  /// The last moment at which it is on sale.
  virtual DateTime ExpireTime() const = 0;
};

/// Starts a countdown afresh, to expire once.
void CountDownTo(MonoCountdown& countdown, DateTime end);

/// Gives a view the look of an offer that has run out, or takes it away.
void SetGreyedOut(UIEffectManager& effects, bool grey);

}  // namespace zantrix
