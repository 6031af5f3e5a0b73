#pragma once

#include <memory>
#include <vector>

#include "shop/carousel/load_strategies.h"
#include "shop/carousel/pack_pages.h"

namespace zantrix {

class ChapterPackScroller;

/// A carousel of offers, one on a page, which is built anew after every purchase.
class IAPScroller : public Component {
 public:
  bool IsAvailable() const { return !iapLoadDataStrategy->DataAvailable().empty(); }
  void UpdateDataForNextAppear() { hasChangeDataWhenDisable = true; }

 private:
  /// After the dots, which must hear of the first pages.
  int ExecutionOrder() const override { return 1; }
  void OnCreate() override;
  void OnEnable() override;

  void OnOffersChanged();
  void SetupData();

  /// As wide as a page.
  Ref<Node> container;
  std::unique_ptr<IIAPLoadDataStrategy> iapLoadDataStrategy;
  Ref<Node> poolContainer;
  Ref<ChapterPackScroller> chapterPackScroller;

  std::vector<IapCellData> cellData;
  std::shared_ptr<IAPPoolManager> iapPoolManager;
  bool hasChangeDataWhenDisable = true;

  FIELDS(IAPScroller, (Component), container, iapLoadDataStrategy, poolContainer, chapterPackScroller)
};

/// Hosts a carousel in a popup, which gets the offers of the moment each time that it opens.
class IAPPackInPopup : public Component {
  void OnEnable() override;
  void OnDisable() override;

  void OnSignal();

  Ref<IAPScroller> iapScroller;
  Ref<Node> layout;

  FIELDS(IAPPackInPopup, (Component), iapScroller, layout)
};

/// Makes its node as wide as another one, once.
class WidthForceExpand : public Component {
  void OnCreate() override { GetNode().SetSize({container->Size().x, GetNode().Size().y}); }

  Ref<Node> container;

  FIELDS(WidthForceExpand, (Component), container)
};

}  // namespace zantrix
