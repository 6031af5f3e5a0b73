/*
 * Carries a presenter through its common life: set up for a gift, placed under a parent, flown,
 * and released to the pool. The public steps are final; subclasses supply the gift's kind, its
 * text and the flight.
 */
#include "meta/rewards/gift_presenters.h"

#include <utility>

#include "engine/reflect/type.h"
#include "engine/ui/text.h"
#include "meta/rewards/present_pool.h"

namespace zantrix {

void MonoPresenter::SetupInfo(const IGift& reward) {
  // The unchecked cast in `CoinPresenter::Show` relies on this match.
  if (reward.Kind() == GiftKind()) {
    Show(reward);
  } else {
    Log::Error("{} is not presenter for {}", TypeName(typeid(*this)), TypeName(typeid(reward)));
  }
}

void MonoPresenter::SetText(std::string text) { amountText->SetText(std::move(text)); }

void MonoPresenter::Present(Node& parent, bool isShow) {
  GetNode().SetActive(isShow);
  GetNode().SetParent(&parent);
  GetNode().SetLocalPosition(Vec3(0));
}

void MonoPresenter::Present(Node& parent, Vec3 localPos, bool isShow, float scale) {
  Present(parent, isShow);
  GetNode().SetLocalScale(scale);
  GetNode().SetLocalPosition(localPos);
}

void MonoPresenter::Release() {
  GetNode().SetActive(false);
  if (const auto pool = PresentPool::Instance()) pool->Release(*this);
}

Tween MonoPresenter::DoRewardEffect() {
  return Fly().OnComplete(this, [this] {
    if (arrival.audioClip) arrival.Play();
    Release();
  });
}

void CoinPresenter::Show(const IGift& gift) {
  // Kept as a copy, since the flight needs the coin value later.
  coinGift = static_cast<const CoinGift&>(gift);
  SetText(gift.ToText());
}

}  // namespace zantrix
