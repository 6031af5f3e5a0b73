#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "framework/audio/sound.h"
#include "meta/rewards/presenter.h"
#include "meta/rewards/reward_effectors.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// The presenter of one kind of gift: an authored icon, and a text for the amount.
class MonoPresenter : public Component, public IPresenter {
 public:
  virtual std::type_index GiftKind() const = 0;

  Node& Transform() const final { return GetNode(); }
  void SetupInfo(const IGift& reward) final;
  void SetText(std::string text) final;
  void Present(Node& parent, bool isShow) final;
  void Present(Node& parent, Vec3 localPos, bool isShow, float scale) final;
  void Release() final;
  Tween DoRewardEffect() final;

 private:
  /// The gift is of the presenter's kind.
  virtual void Show(const IGift& gift) { SetText(gift.ToText()); }
  virtual Tween Fly() = 0;

  Ref<Text> amountText;
  /// For the end of the flight; optional.
  Audio arrival;

  FIELDS(MonoPresenter, (Component), amountText, arrival)
};

/// Bursts into a shower of coins.
class CoinPresenter : public MonoPresenter {
  std::type_index GiftKind() const override { return typeid(CoinGift); }
  void Show(const IGift& gift) override;
  Tween Fly() override { return coinRewardEffector.DoEffect(GetNode(), coinGift.CoinValue()); }

  CoinRewardEffector coinRewardEffector;
  CoinGift coinGift;

  FIELDS(CoinPresenter, (MonoPresenter))
};

/// Flies to the lives.
class AddHeartPresenter : public MonoPresenter {
  std::type_index GiftKind() const override { return typeid(AddHeartGift); }
  Tween Fly() override { return effector.DoEffect(GetNode()); }

  HeartRewardEffector effector;

  FIELDS(AddHeartPresenter, (MonoPresenter), effector)
};

/// Shows its minutes, and flies to the lives.
class InfHeartPresenter : public MonoPresenter {
  std::type_index GiftKind() const override { return typeid(InfHeartGift); }
  void Show(const IGift& gift) override { SetText(gift.ToText() + " mins"); }
  Tween Fly() override { return effector.DoEffect(GetNode()); }

  HeartRewardEffector effector;

  FIELDS(InfHeartPresenter, (MonoPresenter), effector)
};

/// Flies to a power-up's button, with the effector that it was authored with.
template <class T>
class PowerUpPresenter : public MonoPresenter {
  std::type_index GiftKind() const override { return typeid(T); }
  Tween Fly() override { return effector->DoEffect(GetNode()); }

  std::unique_ptr<ItemInGameRewardEffector> effector;

  FIELDS(PowerUpPresenter, (MonoPresenter), effector)
};

class HammerPresenter : public PowerUpPresenter<HammerGift> {
  FIELDS(HammerPresenter, (PowerUpPresenter<HammerGift>))
};

class SwapPresenter : public PowerUpPresenter<SwapGift> {
  FIELDS(SwapPresenter, (PowerUpPresenter<SwapGift>))
};

class RefreshPresenter : public PowerUpPresenter<RefreshGift> {
  FIELDS(RefreshPresenter, (PowerUpPresenter<RefreshGift>))
};

}  // namespace zantrix
