/*
 * Lends offer views to the cells of a recycling list. The list asks for a cell by index; the cell
 * returns the view it holds, takes the one for its new offer from the page's pool, and has the
 * adapter fill it. One pool makes its views up front and moves them between cells and a container,
 * the other makes and destroys one for each use.
 */
#include "shop/carousel/pack_pages.h"

#include <utility>

#include "engine/reflect/type.h"
#include "engine/ui/scroll_view.h"
#include "shop/adapter.h"
#include "shop/screen/element_shop_manager.h"

namespace zantrix {

UIPurchasable& DummyIAPPoolManager::Get(const IPurchasable& offer, Node& parent) const {
  return ElementShopManager::Get(offer, &parent);
}

void DummyIAPPoolManager::Release(Ref<UIPurchasable> view) const {
  if (view) view->GetNode().DestroyNow();
}

IAPPoolManager::IAPPoolManager(const Offers& offers, Ref<Node> container) : container(container) {
  for (const Offer& offer : offers) {
    const IPurchasable& pack = *offer;
    // Looks at the dynamic class of the offer, so two packs of one class collide even if their
    // gifts differ.
    if (dict.contains(typeid(pack))) throw DataError("a carousel holds more than one " + TypeName(typeid(pack)));
    UIPurchasable& view = ElementShopManager::Get(pack, container);
    view.GetNode().SetActive(false);
    dict.emplace(typeid(pack), view);
  }
}

UIPurchasable& IAPPoolManager::Get(const IPurchasable& offer, Node& parent) const {
  // Throws for an offer whose class was not in the list that built the pool.
  UIPurchasable& view = *dict.at(typeid(offer));
  view.GetNode().SetParent(&parent, Keep::Local);
  view.GetNode().SetActive(true);
  return view;
}

void IAPPoolManager::Release(Ref<UIPurchasable> view) const {
  if (!view) return;
  view->GetNode().SetActive(false);
  view->GetNode().SetParent(container, Keep::Local);
}

void IAPPoolManager::ClearAllData() const {
  for (const auto& [offerClass, view] : dict) {
    if (view) view->GetNode().DestroyNow();
  }
}

void PackCellView::SetData(const IapCellData& page) {
  // Comes before the pool is replaced, since the old view must return to the pool that lent it.
  Clear();
  pool = page.iapPoolManager;
  uiPurchasable = pool->Get(*page.purchasable, *container);
  uiPurchasable->GetNode().SetLocalPosition(Vec3(0));
  uiPurchasable->GetNode().SetLocalScale(1);
  Adapter::Bind(page.purchasable, *uiPurchasable);
}

void PackCellView::Clear() {
  // Empties the reference as it hands the view over, so a second call passes null, which both
  // pools ignore.
  if (pool) pool->Release(std::exchange(uiPurchasable, nullptr));
}

void AdvanceScrollView::LoadData(std::vector<IapCellData> pages) {
  data = std::move(pages);
  scroller->SetDelegate(this);
}

void AdvanceScrollView::ScrollToTop() {
  MoveScrollViewToItem(scroller->Get<ScrollView>()->GetAxis() == ScrollAxis::Horizontal ? CellCount() - 1 : 0);
}

Node& AdvanceScrollView::CellView(RecyclingList& list, int index) {
  Node& cell = list.TakeView(cellViewTemplate->GetNode());
  cell.Get<PackCellView>()->SetData(data.at(index));
  return cell;
}

}  // namespace zantrix
