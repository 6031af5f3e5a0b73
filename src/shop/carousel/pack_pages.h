#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/ui/recycling_list.h"
#include "shop/purchasable.h"

namespace zantrix {

/// Lends the views of offers to the pages of a carousel.
class IIAPPoolManager {
 public:
  virtual ~IIAPPoolManager() = default;

  /// An active view for the offer's class, under `parent`.
  virtual UIPurchasable& Get(const IPurchasable& offer, Node& parent) const = 0;
  virtual void Release(Ref<UIPurchasable> view) const = 0;
  /// Destroys the views that it keeps.
  virtual void ClearAllData() const = 0;
};

/// Keeps nothing: a view is made for each page, and destroyed when it comes back.
class DummyIAPPoolManager : public IIAPPoolManager {
 public:
  UIPurchasable& Get(const IPurchasable& offer, Node& parent) const override;
  void Release(Ref<UIPurchasable> view) const override;
  void ClearAllData() const override {}
};

/// The views of one carousel's offers, one for each class. Those that are not on a page wait in a container.
class IAPPoolManager : public IIAPPoolManager {
 public:
  /// Throws for two offers of one class.
  IAPPoolManager(const Offers& offers, Ref<Node> container);

  UIPurchasable& Get(const IPurchasable& offer, Node& parent) const override;
  void Release(Ref<UIPurchasable> view) const override;
  void ClearAllData() const override;

 private:
  std::map<std::type_index, Ref<UIPurchasable>> dict;
  Ref<Node> container;
};

/// A page of a carousel.
struct IapCellData {
  float cellSize = 0;
  Offer purchasable;
  std::shared_ptr<IIAPPoolManager> iapPoolManager = std::make_shared<DummyIAPPoolManager>();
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
  std::shared_ptr<IIAPPoolManager> pool;

  FIELDS(PackCellView, (Component), container)
};

/// Feeds pages to a recycling list.
class AdvanceScrollView : public Component, public IRecyclingListDelegate {
 public:
  /// Starts at the first page.
  void LoadData(std::vector<IapCellData> pages);
  /// Replaces the pages by as many others. Those in sight stay as they are until they next come into it.
  void UpdateData(std::vector<IapCellData> pages) { data = std::move(pages); }
  void MoveScrollViewToItem(int index) { scroller->JumpTo(index); }
  /// Goes to the top right corner at once, which in a row of pages is the last one.
  void ScrollToTop();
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
