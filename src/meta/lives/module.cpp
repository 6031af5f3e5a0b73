/*
 * Adds the lives types declared in the included headers to the registry that the caller passes in,
 * and keeps no state of its own.
 */
#include "meta/lives/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/text.h"
#include "meta/lives/heart_bar.h"
#include "meta/lives/heart_consumer.h"
#include "meta/lives/heart_info_popup.h"
#include "meta/lives/heart_refill.h"

namespace zantrix {

void RegisterLives(Types& types) {
  types.Add<HeartRecoveryTargetTime, HeartInfExpireTargetTime>();
  types.Add<HeartBar, HeartInfoPopup, ButtonShowHeartInfo>();
  types.Add<HeartConsumer, OwedHeart, RecoveryHeartByAds, RecoveryHeartByCoin>();
}

}  // namespace zantrix
