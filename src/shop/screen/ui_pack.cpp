/*
 * Runs a chain of pack popups one at a time, with index marking the current one in uiList.
 * ShowMultipleUIs binds them all at the start and shows the first. Closing a popup, or buying its
 * offer, moves index on, and the next is shown after a pause. Past the last one the host hides and
 * the list is emptied.
 */
#include "shop/screen/ui_pack.h"

#include "meta/rewards/gift_package_display.h"
#include "shop/buy_pack_signal.h"

namespace zantrix {
namespace {

constexpr float kPauseAfterClose = 0.2f;
/// Long enough for the gifts to reach their counters.
constexpr float kPauseAfterReward = 2.8f;

}  // namespace

void UIPack::ShowMultipleUIs(const std::vector<PackEntry>& entries) {
  for (const PackEntry& entry : entries) {
    IPopupPack& popUp = IPopupPack::Get(entry.type, entry.purchasable);
    popUp.RegistryActionOnClose({this, [this] { StartRoutine(ContinueAfterClose()); }});
    uiList.emplace_back(popUp);
  }
  ShowCurrent();
}

void UIPack::OnEnable() {
  // Only enabling rewinds the chain, so this must come before ShowMultipleUIs.
  index = 0;
  MessageBus::Subscribe<IBuyPackSignal>(this, [this](const IBuyPackSignal&) { OnBuyPack(); });
}

void UIPack::OnDisable() {
  OnClosed.Raise();
  MessageBus::Unsubscribe<IBuyPackSignal>(this);
}

void UIPack::OnBuyPack() {
  // The signal's content is not read: a purchase counts for the current popup once its offer is
  // unavailable.
  if (index >= uiList.size() || uiList[index]->Purchasable()->Available()) return;
  // With two popups, the first purchase makes index 1 and waits for the reward; the second makes
  // it 2 and ends the chain.
  if (++index < uiList.size()) {
    StartRoutine(ContinueAfterReward());
  } else {
    GetNode().SetActive(false);
    End();
  }
}

Routine UIPack::ContinueAfterClose() {
  ++index;
  co_await Seconds(kPauseAfterClose);
  ShowCurrent();
}

Routine UIPack::ContinueAfterReward() {
  // The count is taken as the wait begins, so earlier clicks do not satisfy it.
  co_await Until([before = GiftPackageDisplay::TimesClicked()] { return GiftPackageDisplay::TimesClicked() > before; });
  co_await Seconds(kPauseAfterReward);
  ShowCurrent();
}

void UIPack::ShowCurrent() {
  if (index < uiList.size()) {
    PopUp::Show(uiList[index]->EngineObject());
  } else {
    End();
  }
}

void UIPack::End() {
  PopUp::Hide(this);
  uiList.clear();
}

}  // namespace zantrix
