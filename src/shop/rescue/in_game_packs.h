#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer_handlers.h"
#include "shop/purchasable.h"

namespace zantrix {

/// A tile that leads to something for sale from within a level.
class InGamePackItem : public Component, public IClickHandler {
 public:
  /// Also asked of templates.
  virtual bool Available() const = 0;

  FIELDS(InGamePackItem, (Component))
};

/// Goes straight to the store.
class BuyImmediatePack : public InGamePackItem {
 public:
  bool Available() const override { return purchasable && purchasable->Available(); }
  void OnClick() override;

 private:
  Offer purchasable;

  FIELDS(BuyImmediatePack, (InGamePackItem), purchasable)
};

/// Opens the popup of its offer.
class PurchasablePack : public InGamePackItem {
 public:
  bool Available() const override { return purchasable && purchasable->Available(); }
  void OnClick() override;

 private:
  Offer purchasable;
  std::string popupPath;

  FIELDS(PurchasablePack, (InGamePackItem), purchasable, popupPath)
};

/// Opens the shop.
class ShopLinkPack : public InGamePackItem {
 public:
  bool Available() const override { return true; }
  void OnClick() override;

  FIELDS(ShopLinkPack, (InGamePackItem))
};

/// Fills its slots with the first items of a list that are available. An item that leaves never comes back.
class InGamePackManager : public Component {
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdatePack();

  /// By priority.
  std::vector<Ref<InGamePackItem>> packTemplates;
  std::vector<Ref<Node>> slots;

  /// The templates that have yet to be shown.
  std::vector<Ref<InGamePackItem>> availablePacks;
  /// One for each slot, null for an empty one.
  std::vector<Ref<InGamePackItem>> displayPacks;

  FIELDS(InGamePackManager, (Component), packTemplates, slots)
};

/// A place for one offer, which a click unfolds into the offer's card.
class InGamePackSlot : public Component, public IClickHandler {
 public:
  bool Empty() const { return !pack; }
  bool Available() const { return pack && pack->Available(); }

  void Setup(Offer offer, const Node& viewTemplate);
  void Clear();
  void OnClick() override;

 private:
  Offer pack;
  Ref<Node> uiElement;

  FIELDS(InGamePackSlot, (Component), pack, uiElement)
};

}  // namespace zantrix
