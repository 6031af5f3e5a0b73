#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/ui/recycling_list.h"
#include "shop/purchasable.h"

namespace zantrix {

/// The views of one carousel's offers, one for each class. Those that are not on a page wait in a container.
class IAPPoolManager {
 public:
  /// Throws for two offers of one class.
  IAPPoolManager(const Offers& offers, Ref<Node> container);

  /// Moves the view of the offer's class under `parent` and switches it on.
  UIPurchasable& Get(const IPurchasable& offer, Node& parent) const;
  void Release(Ref<UIPurchasable> view) const;
  /// Destroys the views.
  void ClearAllData() const;

 private:
  std::map<std::type_index, Ref<UIPurchasable>> dict;
  Ref<Node> container;
};

/// A page of a carousel.
struct IapCellData {
  float cellSize = 0;
  Offer purchasable;
  std::shared_ptr<IAPPoolManager> iapPoolManager;
};

/// The holder of a page in sight, which borrows the offer's view from the pool.
class PackCellView : public Component {
 public:
  void SetData(const IapCellData& page);
  /// Gives the view back.
  void Clear();

 private:
  void OnDisable() override { Clear(); }

  Ref<Node> container;

  Ref<UIPurchasable> uiPurchasable;
  std::shared_ptr<IAPPoolManager> pool;

  FIELDS(PackCellView, (Component), container)
};

/// Feeds pages to a recycling list.
class AdvanceScrollView : public Component, public IRecyclingListDelegate {
 public:
  /// Starts at the first page.
  void LoadData(std::vector<IapCellData> pages);
  void ScrollToItem(int index, float seconds, Callback onArrived) { scroller->JumpTo(index, seconds, onArrived); }
  int GetCurrentCellViewIndexAtPosition() const { return scroller->CurrentIndex(); }

  int CellCount() const override { return static_cast<int>(data.size()); }
  float CellSize(int index) const override { return data.at(index).cellSize; }
  Node& CellView(RecyclingList& list, int index) override;

 private:
  Ref<RecyclingList> scroller;
  Ref<PackCellView> cellViewTemplate;

  std::vector<IapCellData> data;

  FIELDS(AdvanceScrollView, (Component), scroller, cellViewTemplate)
};

}  // namespace zantrix
