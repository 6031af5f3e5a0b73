/*
 * Rebuilds a carousel's pages from the offers that its strategy reports, at once while it is shown
 * and otherwise on its next enabling. A flag carries the pending rebuild across the hidden time,
 * and the popup sets it as it closes, so that reopening asks for the offers afresh.
 */
#include "shop/carousel/iap_scroller.h"

#include "engine/ui/layout.h"
#include "shop/buy_pack_signal.h"
#include "shop/carousel/chapter_pack_scroller.h"
#include "shop/offer_changes.h"

namespace zantrix {

void IAPScroller::OnCreate() {
  OfferChanges::Subscribe(this, [this] { OnOffersChanged(); });
}

void IAPScroller::OnEnable() {
  if (hasChangeDataWhenDisable) SetupData();
  chapterPackScroller->Init(cellData);
}

void IAPScroller::OnOffersChanged() {
  if (!ActiveAndEnabled()) return UpdateDataForNextAppear();
  SetupData();
  chapterPackScroller->Init(cellData);
}

void IAPScroller::SetupData() {
  hasChangeDataWhenDisable = false;
  // The old views go before the new pool makes its own. Pages still in use keep the old pool alive
  // through their shared pointer.
  if (iapPoolManager) iapPoolManager->ClearAllData();
  const Offers offers = iapLoadDataStrategy->DataAvailable();
  iapPoolManager = std::make_shared<IAPPoolManager>(offers, poolContainer);
  cellData.clear();
  for (const Offer& offer : offers) cellData.push_back({container->Size().x, offer, iapPoolManager});
}

void IAPPackInPopup::OnEnable() {
  OnSignal();
  MessageBus::Subscribe<IBuyPackSignal>(this, [this](const IBuyPackSignal&) { OnSignal(); });
}

void IAPPackInPopup::OnDisable() {
  MessageBus::Unsubscribe<IBuyPackSignal>(this);
  iapScroller->UpdateDataForNextAppear();
}

void IAPPackInPopup::OnSignal() {
  iapScroller->GetNode().SetActive(true);
  Layout::Rebuild(*layout);
}

}  // namespace zantrix
