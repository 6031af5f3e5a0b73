/*
 * Binds an offer to a pack popup's view and keeps the two in step while the popup is enabled. Get
 * obtains and binds a popup without showing it. Once enabled, a buy signal binds the held offer
 * again or, when it is no longer available, hides the popup.
 */
#include "shop/screen/pack_popup.h"

#include <utility>

#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "meta/time/countdown.h"
#include "shop/adapter.h"
#include "shop/buy_pack_signal.h"
#include "shop/store/iap_manager.h"

namespace zantrix {

IPopupPack& IPopupPack::Get(std::string_view path, Offer offer) {
  const Ref<Node> node = PopUp::Obtain(path, false);
  const Ref<IPopupPack> popUp = node ? node->Get<IPopupPack>() : nullptr;
  if (!popUp) throw DataError(fmt::format("{} is no pack popup", path));
  popUp->BindData(std::move(offer));
  // One that was bought in a chain, and not closed, still holds the chain's action.
  popUp->RegistryActionOnClose({});
  return *popUp;
}

void UIPackElement::BindData(Offer offer) {
  // An empty offer keeps the earlier binding.
  if (!offer) return;
  purchasable = std::move(offer);
  Adapter::Bind(purchasable, *uiPurchasable);
}

void UIPackElement::Close() {
  // The action leaves the field before it runs, so it runs once, and one that it registers
  // meanwhile is kept.
  PopUp::Hide(this).OnComplete(this, [this] { std::exchange(onClose, {})(); });
}

void UIPackElement::OnCreate() {
  close->onClick.Subscribe(this, [this] { Close(); });
}

void UIPackElement::OnEnable() {
  MessageBus::Subscribe<IBuyPackSignal>(this, [this](const IBuyPackSignal&) { OnBuyPack(); });
  // GetProductPrice returns an empty text until the store is up, so the offer is bound again then.
  IAPManager::onInitPurchaserSuccessEvent.Subscribe(this, [this] { BindData(purchasable); });
}

void UIPackElement::OnDisable() {
  MessageBus::Unsubscribe<IBuyPackSignal>(this);
  IAPManager::onInitPurchaserSuccessEvent.Unsubscribe(this);
}

void UIPackElement::OnBuyPack() {
  if (purchasable && purchasable->Available()) {
    BindData(purchasable);
  } else {
    // The close action is not run here: UIPack moves on after a purchase by itself, and would
    // otherwise skip a popup.
    PopUp::Hide(this);
  }
}

void ClosePopupOnExpireTime::ClosePopup() { GetNode().GetInParents<IPopupPack>()->Close(); }

void ClosePopupOnExpireTime::OnEnable() {
  countdown->RegistryExpireTime({this, [this] { ClosePopup(); }});
}

void ClosePopupOnExpireTime::OnDisable() {
  if (countdown) countdown->UnRegistryExpireTime(this);
}

}  // namespace zantrix
