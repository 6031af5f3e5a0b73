#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace zantrix {

class Navigator;

/// A tab of the home screen's bar, which grows and shows its name while it is selected.
class NavigatorBarElement : public Component {
 public:
  /// Its place in the bar, from the left.
  int Index() const { return index; }
  Tween Activate();
  Tween Deactivate();
  /// Its page, which is made on first request. The first child of the page's canvas is what slides.
  virtual Node& GetContent() const = 0;

 private:
  void OnCreate() override;
  Tween Resize(Vec2 from, Vec2 to);

  Ref<LayoutElement> layoutElement;
  Ref<Image> image;
  Ref<Navigator> navigator;
  Sprite unselectedSprite;
  Sprite selectedSprite;
  Ref<Node> selectedIcon;
  Ref<Node> unselectedIcon;
  Ref<Node> text;
  Ref<Text> textValue;
  Ref<Button> button;
  int index = 0;
  Vec2 selectedSize{328, 235};
  Vec2 unselectedSize{188, 200};

  /// The label's anchored position, which holds however large the tab is.
  Vec2 textPos;

  FIELDS(NavigatorBarElement, (Component), layoutElement, image, navigator, unselectedSprite, selectedSprite,
         selectedIcon, unselectedIcon, text, textValue, button, index, selectedSize, unselectedSize)
};

/// The tab of `UIHome`.
class HomeNavigatorBarElement : public NavigatorBarElement {
  Node& GetContent() const override;

  FIELDS(HomeNavigatorBarElement, (NavigatorBarElement))
};

/// The tab of `UIShop`.
class ShopNavigatorBarElement : public NavigatorBarElement {
  Node& GetContent() const override;

  FIELDS(ShopNavigatorBarElement, (NavigatorBarElement))
};

/// The tab of `UIRank`.
class RankNavigatorBarElement : public NavigatorBarElement {
  Node& GetContent() const override;

  FIELDS(RankNavigatorBarElement, (NavigatorBarElement))
};

/// The tab of `UIClan`.
class ClanNavigatorBarElement : public NavigatorBarElement {
  Node& GetContent() const override;

  FIELDS(ClanNavigatorBarElement, (NavigatorBarElement))
};

/// The tab of `UICollection`.
class CollectionNavigatorBarElement : public NavigatorBarElement {
  Node& GetContent() const override;

  FIELDS(CollectionNavigatorBarElement, (NavigatorBarElement))
};

/// The home screen's bar: it keeps one tab selected and slides the pages in and out.
class Navigator : public Component {
 public:
  /// Below the bar and every popup.
  static constexpr int kPageLayer = 1;

  /// Whether this is the page of the selected tab: for a page that also opens as a popup, to ask when it is enabled.
  static bool IsCurrentPage(const Node& page);
  static bool Switching();

  void Select(NavigatorBarElement& tab);
  const Curve& SizeCurve() const { return curve; }

 private:
  void OnStart() override;

  Ref<NavigatorBarElement> home;
  Curve curve;
  Ease ease = Ease::OutQuad;

  Ref<NavigatorBarElement> currentElement;
  Ref<Node> currentPage;

  FIELDS(Navigator, (Component), home, curve, ease)
};

/// Opens the home page when the scene starts.
class UIManager : public Component {
  void OnStart() override;

  FIELDS(UIManager, (Component))
};

}  // namespace zantrix
