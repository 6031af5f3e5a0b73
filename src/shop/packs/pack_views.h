#pragma once

#include "engine/render/sprite.h"
#include "shop/adapter.h"
#include "shop/packs/packs.h"

namespace engine {
class Image;
}  // namespace engine

namespace zantrix {

class NotificationTag;

/// Shows a pack's amounts and its price. It needs a text only for the kinds of gift that its pack holds.
class UIStorePack : public UIPurchasable {
 public:
  void Show(const StorePack& pack);

 private:
  void ShowAmount(const IGift& gift);

  Ref<Text> coin;
  Ref<Text> heart;
  Ref<Text> hammer;
  Ref<Text> swap;
  Ref<Text> refresh;
  Ref<Text> price;

  FIELDS(UIStorePack, (UIPurchasable), coin, heart, hammer, swap, refresh, price)
};

/// A tile whose heap of coins grows with the product.
class UICoinPack : public UIStorePack {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UICoinPack";

  void Show(const CoinPack& pack);

 private:
  const Sprite& SpriteOf(std::string_view productId) const;

  Ref<Image> coinImage;
  Ref<NotificationTag> specialTag;
  Sprite Pack2Dollar;
  Sprite Pack8Dollar;
  Sprite Pack15Dollar;
  Sprite Pack30Dollar;
  Sprite Pack55Dollar;
  Sprite Pack100Dollar;

  FIELDS(UICoinPack, (UIStorePack), coinImage, specialTag, Pack2Dollar, Pack8Dollar, Pack15Dollar, Pack30Dollar,
         Pack55Dollar, Pack100Dollar)
};

/// The view of a `CommonPack`.
class UICommonPack : public UIStorePack {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UICommonPack";

  FIELDS(UICommonPack, (UIStorePack))
};

/// The view of a `DailyPack`.
class UIDailyPack : public UIStorePack {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UIDailyPack";

  FIELDS(UIDailyPack, (UIStorePack))
};

/// The view of a `SuperDailyPack`.
class UISuperDailyPack : public UIStorePack {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UISuperDailyPack";

  FIELDS(UISuperDailyPack, (UIStorePack))
};

/// The view of a `HexaPack`.
class UIHexaPack : public UIStorePack {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UIHexaPack";

  FIELDS(UIHexaPack, (UIStorePack))
};

/// The view of a `NoAdsPack`.
class UINoAdsPack : public UIStorePack {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UINoAdsPack";

  FIELDS(UINoAdsPack, (UIStorePack))
};

/// The adapter for a view that can `Show` its offer.
template <class V, class O>
struct ShowAdapter : IIapAdapter<V, O> {
  void Bind(V& view, O& offer) const override { view.Show(offer); }
};

using CoinPackAdapter = ShowAdapter<UICoinPack, CoinPack>;
using CommonPackAdapter = ShowAdapter<UICommonPack, CommonPack>;
using DailyPackAdapter = ShowAdapter<UIDailyPack, DailyPack>;
using SuperDailyPackAdapter = ShowAdapter<UISuperDailyPack, SuperDailyPack>;
using HexaPackAdapter = ShowAdapter<UIHexaPack, HexaPack>;
using NoAdsAdapter = ShowAdapter<UINoAdsPack, NoAdsPack>;

}  // namespace zantrix
