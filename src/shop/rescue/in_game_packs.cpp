/*
 * Runs the tiles that lead to sales from within a level. The manager keeps a queue of unused
 * templates and one tile for each slot; when it is enabled, and on each purchase signal, it
 * replaces tiles that are no longer available with the next template that is. Apart from the
 * manager, an `InGamePackSlot` holds a single offer and builds its card on a click.
 */
#include "shop/rescue/in_game_packs.h"

#include <algorithm>
#include <iterator>

#include "engine/core/instantiate.h"
#include "shop/adapter.h"
#include "shop/buy_pack_signal.h"
#include "shop/screen/element_shop_manager.h"
#include "shop/screen/pack_popup.h"
#include "shop/screen/ui_shop.h"

namespace zantrix {
namespace {

bool IsAvailable(const Ref<InGamePackItem>& item) { return item->Available(); }

}  // namespace

void BuyImmediatePack::OnClick() {
  if (Available()) purchasable->OnPurchase();
}

void PurchasablePack::OnClick() {
  if (Available()) IPopupPack::Open(popupPath, purchasable);
}

void ShopLinkPack::OnClick() { PopUp::Show<UIShop>(); }

void InGamePackManager::OnCreate() {
  std::ranges::copy_if(packTemplates, std::back_inserter(availablePacks), IsAvailable);
  // `UpdatePack` uses the index of a slot here too, so both lists must have the same length.
  displayPacks.resize(slots.size());
}

void InGamePackManager::OnEnable() {
  UpdatePack();
  MessageBus::Subscribe<IBuyPackSignal>(this, [this](const IBuyPackSignal&) { UpdatePack(); });
}

void InGamePackManager::OnDisable() { MessageBus::Unsubscribe<IBuyPackSignal>(this); }

void InGamePackManager::UpdatePack() {
  for (std::size_t place = 0; place < slots.size(); ++place) {
    Ref<InGamePackItem>& item = displayPacks[place];
    // The next line relies on `item` reading as null right after the destruction; otherwise the
    // slot would count as taken and not be refilled in this pass.
    if (item && !item->Available()) item->GetNode().DestroyNow();
    if (item) continue;

    // Availability is asked again, since an offer may have ended after `OnCreate` filled the
    // queue.
    const auto next = std::ranges::find_if(availablePacks, IsAvailable);
    if (next == availablePacks.end()) continue;
    item = Instantiate(**next, slots[place]);
    // Taken out of the queue, so that the next empty slot gets a different template.
    availablePacks.erase(next);
  }
}

void InGamePackSlot::Setup(Offer offer, const Node& viewTemplate) {
  pack = std::move(offer);
  uiElement = Instantiate(viewTemplate, &GetNode());
}

void InGamePackSlot::Clear() {
  pack.reset();
  if (uiElement) uiElement->Destroy();
}

void InGamePackSlot::OnClick() {
  if (pack) Adapter::Bind(pack, ElementShopManager::Get(*pack, &GetNode()));
}

}  // namespace zantrix
