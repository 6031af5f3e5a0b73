/*
 * Adds the gift kinds and the components that claim or show them to the registry it is given, and
 * keeps no state.
 */
#include "meta/gifts/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/gifts/gift_claim_button.h"
#include "meta/gifts/gift_view.h"

namespace zantrix {

void RegisterGifts(Types& types) {
  types.Add<CoinGift, AddHeartGift, InfHeartGift, HammerGift, SwapGift, RefreshGift>();
  types.Add<GiftClaimButton, GiftClaimButtonPresenter, GiftView, GiftRow>();
}

}  // namespace zantrix
