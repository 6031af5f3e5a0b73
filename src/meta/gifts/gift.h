#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/fields.h"
#include "player/date_time_data.h"

namespace zantrix {

/// A reward of one kind. Claiming does not use it up: whoever offers a gift remembers that it was taken.
class IGift {
 public:
  virtual ~IGift() = default;

  /// Grants the amount and tells nobody.
  virtual void ClaimGift() const = 0;
  /// Grants the amount and logs where it came from.
  virtual void ClaimGift(std::string_view where, std::string_view itemId) const = 0;
  void ClaimGift(std::string_view where) const { ClaimGift(where, where); }

  /// The amount with its digits grouped: "1,500".
  virtual std::string ToText() const = 0;
  /// The amount in a number format: "N0" groups the digits, "D5" pads to five.
  virtual std::string ToText(std::string_view format) const = 0;

  /// The exact class.
  std::type_index Kind() const { return typeid(*this); }
  /// The address of the kind's sprite.
  virtual std::string_view Icon() const = 0;
  /// The amount as a card shows it beside the icon: "1,500", "x3", "15m".
  virtual std::string Caption() const = 0;
};

/// As a field: `gifts: [{CoinGift: {amount: 100}}, {HammerGift: {amount: 2}}]`.
using Gifts = std::vector<std::shared_ptr<IGift>>;

/// `MakeGifts(CoinGift(100), HammerGift(2))`.
template <class... Kinds>
Gifts MakeGifts(const Kinds&... gifts) {
  return {std::make_shared<Kinds>(gifts)...};
}

/// While one is in scope, gifts that start a period, such as unlimited lives, date it from `moment` rather than now: a
/// purchase delivered late is the grant that it would have been at its payment.
class GrantedAsOf {
 public:
  explicit GrantedAsOf(DateTime moment);
  ~GrantedAsOf();
  GrantedAsOf(const GrantedAsOf&) = delete;
  GrantedAsOf& operator=(const GrantedAsOf&) = delete;

  /// The moment of the innermost in scope, or now.
  static DateTime Moment();

 private:
  std::optional<DateTime> outer;
};

/// Something that holds one value.
template <class T>
class IValue {
 public:
  virtual ~IValue() = default;

  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;
};

/// A gift that is a number of something.
class NumberGift : public IGift, public IValue<int> {
 public:
  NumberGift() = default;
  explicit NumberGift(int amount) : amount(amount) {}

  using IGift::ClaimGift;
  /// Each claim is one save.
  void ClaimGift() const final;
  void ClaimGift(std::string_view where, std::string_view itemId) const final;

  std::string ToText() const final { return ToText("N0"); }
  std::string ToText(std::string_view format) const final;
  std::string Caption() const override { return "x" + ToText(); }

  int Value() const final { return amount; }
  void SetValue(int value) final { amount = value; }

  /// The kind's name in resource logs.
  virtual std::string_view Currency() const = 0;

 private:
  virtual void Grant() const = 0;
  /// Follows a grant that has a source.
  virtual void Announce() const {}

  int amount = 1;

  FIELDS(NumberGift, (IGift), amount)
};

/// Coins. The counters stay as they are until a flight or `ICoinManager::OnCoinChange` moves them.
class CoinGift : public NumberGift {
 public:
  static constexpr std::string_view DefaultTypeLog = "CoinGift";

  using NumberGift::NumberGift;

  int CoinValue() const { return Value(); }
  void SetCoinValue(int value) { SetValue(value); }
  /// The sum of both gifts, or a copy of this one when the other is not coins.
  CoinGift Add(const IGift& gift) const;

  std::string_view Currency() const override { return "coin"; }
  std::string_view Icon() const override { return "Icons/coin"; }
  std::string Caption() const override { return ToText(); }

 private:
  void Grant() const override;

  FIELDS(CoinGift, (NumberGift))
};

/// Lives, up to the most that a player can hold.
class AddHeartGift : public NumberGift {
 public:
  using NumberGift::NumberGift;

  int HeartAmount() const { return Value(); }
  void SetHeartAmount(int value) { SetValue(value); }

  std::string_view Currency() const override { return "heart"; }
  std::string_view Icon() const override { return "Icons/heart"; }

 private:
  void Grant() const override;

  FIELDS(AddHeartGift, (NumberGift))
};

/// Minutes of unlimited lives.
class InfHeartGift : public NumberGift {
 public:
  using NumberGift::NumberGift;

  int InfTimeMinutes() const { return Value(); }
  void SetInfTimeMinutes(int value) { SetValue(value); }

  std::string_view Currency() const override { return "inf_heart"; }
  std::string_view Icon() const override { return "Icons/heart_unlimited"; }
  std::string Caption() const override;

 private:
  void Grant() const override;

  FIELDS(InfHeartGift, (NumberGift))
};

/// Says that a power-up's count in the player's record may have changed.
struct PowerUpSignal {};

/// Uses of a power-up. Only a claim with a source broadcasts `PowerUpSignal`.
class PowerUpGift : public NumberGift {
 public:
  using NumberGift::NumberGift;

  int PowerUpAmount() const { return Value(); }
  void SetPowerUpAmount(int value) { SetValue(value); }

 private:
  void Announce() const final;

  FIELDS(PowerUpGift, (NumberGift))
};

/// Hammers.
class HammerGift : public PowerUpGift {
 public:
  using PowerUpGift::PowerUpGift;

  std::string_view Currency() const override { return "hammer"; }
  std::string_view Icon() const override { return "Icons/hammer"; }

 private:
  void Grant() const override;

  FIELDS(HammerGift, (PowerUpGift))
};

/// Swaps.
class SwapGift : public PowerUpGift {
 public:
  using PowerUpGift::PowerUpGift;

  std::string_view Currency() const override { return "swap"; }
  std::string_view Icon() const override { return "Icons/swap"; }

 private:
  void Grant() const override;

  FIELDS(SwapGift, (PowerUpGift))
};

/// Refreshes of the tray.
class RefreshGift : public PowerUpGift {
 public:
  using PowerUpGift::PowerUpGift;

  std::string_view Currency() const override { return "refresh"; }
  std::string_view Icon() const override { return "Icons/refresh"; }

 private:
  void Grant() const override;

  FIELDS(RefreshGift, (PowerUpGift))
};

/// An authored list of gifts that are claimed together.
struct GiftPackage {
  void Claim() const;
  void Claim(std::string_view where) const;

  Gifts giftPackage;

  FIELDS(GiftPackage, (), giftPackage)
};

}  // namespace zantrix
