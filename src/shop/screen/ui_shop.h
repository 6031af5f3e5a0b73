#pragma once

#include <vector>

#include "framework/popups/popup.h"
#include "shop/purchasable.h"

namespace zantrix {

class IAPScroller;

/// The shop: a carousel, the packs and the coins. The same one is a page at home and a popup anywhere.
class UIShop : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Iap/UIShop";

 private:
  struct Item {
    Offer offer;
    Ref<UIPurchasable> view;
  };
  struct Section {
    Ref<Node> title;
    std::vector<Item> items;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddSection(Ref<Node> title, const Offers& offers, Node& parent);
  void DressAs(bool page);
  void Refresh();
  /// Binds the available offers and lays the page out.
  void Rebind();
  void PopIn();
  /// Scrolls back from the bottom just far enough that the card that the awning cuts at the top of the view stands
  /// whole, or at least its texts, as far as the coins' buttons stay in view.
  void UncoverTopCard();
  /// How far the content must move down for no text of the card to straddle the awning's edge, each coming to lie
  /// below `top`.
  static float UncoveringTexts(const Node& card, float edge, float top);
  /// The lower edge of the lowest button of the coins, in the world.
  float LowestCoinButton() const;

  Offers otherPacks;
  Offers coinPacks;
  Ref<IAPScroller> iapScroller;
  Ref<Node> scrollShop;
  Ref<Node> otherShop;
  Ref<Node> coinShop;
  Ref<Node> content;
  Ref<Node> shopTitle;
  Ref<Node> coinTitle;
  /// The header's lower edge, which hangs over the top of the scroll area.
  Ref<Node> awning;
  /// The close button and the backdrop, and the room for the tab bar.
  std::vector<Ref<Node>> popUpOnly;
  std::vector<Ref<Node>> pageOnly;

  std::vector<Section> sections;

  FIELDS(UIShop, (Component), otherPacks, coinPacks, iapScroller, scrollShop, otherShop, coinShop, content, shopTitle,
         coinTitle, awning, popUpOnly, pageOnly)
};

}  // namespace zantrix
