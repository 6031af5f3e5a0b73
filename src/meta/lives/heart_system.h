#pragma once

#include <memory>
#include <string_view>

#include "framework/prelude.h"
#include "framework/service.h"
#include "player/date_time_data.h"

namespace zantrix {

/// Lets displays follow a service's data. Whoever changes the data from a screen calls `OnUpdateData` afterwards.
class IUpdateData {
 public:
  virtual ~IUpdateData() = default;

  virtual void OnUpdateData() = 0;
  virtual void RegistryUpdateData(Callback callback) = 0;
  /// Only needed to stop listening early: a callback ends with its owner.
  virtual void UnRegistryUpdateData(Owner owner) = 0;
  virtual void RemoveAllRegister() = 0;
};

/// The player's lives. No timer runs for them: those that came back are counted when somebody refreshes.
class IHeartSystem : public IUpdateData {
 public:
  static std::unique_ptr<IHeartSystem> MakeDefault();

  /// As stored, without a refresh.
  virtual int HeartCount() const = 0;
  virtual bool IsMaxHeart() const = 0;
  virtual DateTime TargetRecoveryTime() const = 0;
  virtual DateTime StartInfHeartTime() const = 0;
  virtual DateTime EndInfHeartTime() const = 0;
  virtual float InfHeartTimeMinutes() const = 0;

  /// Brings the count up to date, and returns whether lives are unlimited.
  virtual bool RefreshData() = 0;
  /// Refreshes, and returns whether the player can afford to play.
  virtual bool IsRemainHeart() = 0;
  virtual bool IsInfHeart() = 0;
  /// Refreshes, and returns whether another life would be of any use.
  bool CanRefill() { return !RefreshData() && !IsMaxHeart(); }

  /// Fills the lives, and starts an unlimited period or lengthens the one that is running.
  virtual void RewardInfHeartTime(float minutes) = 0;
  /// The same as of `from`, such as a purchase's payment: a period that was running then is lengthened, and one that
  /// starts runs from then.
  virtual void RewardInfHeartTime(float minutes, DateTime from) = 0;

  // The forms with a source write a resource log, also when the count did not change.
  virtual void LossHeart(int count) = 0;
  virtual void LossHeart(std::string_view where, std::string_view itemId, int count) = 0;
  /// Takes lives as of an earlier moment, such as a loss that is charged only later, and leaves what taking them then
  /// would have left, whatever refreshed the lives in between: the lives that have come back since still count, and the
  /// next one comes back when it would have, a span after the loss if that found the lives full.
  virtual void LossHeart(std::string_view where, std::string_view itemId, int count, DateTime at) = 0;
  virtual void RecoveryMaxHeart() = 0;
  virtual void RecoveryHeart(int count) = 0;
  virtual void RecoveryHeart(std::string_view where, std::string_view itemId, int count) = 0;
};

/// Keeps the lives in the player's record.
class HeartDataManager : public IHeartSystem {
 public:
  static constexpr int RecoveryMinutes = 15;

  int HeartCount() const override;
  bool IsMaxHeart() const override;
  DateTime TargetRecoveryTime() const override;
  DateTime StartInfHeartTime() const override;
  DateTime EndInfHeartTime() const override;
  float InfHeartTimeMinutes() const override;

  bool RefreshData() override;
  bool IsRemainHeart() override { return RefreshData() || HeartCount() > 0; }
  bool IsInfHeart() override;

  void RewardInfHeartTime(float minutes) override;
  void RewardInfHeartTime(float minutes, DateTime from) override;
  void LossHeart(int count) override;
  void LossHeart(std::string_view where, std::string_view itemId, int count) override;
  void LossHeart(std::string_view where, std::string_view itemId, int count, DateTime at) override;
  void RecoveryMaxHeart() override;
  void RecoveryHeart(int count) override;
  void RecoveryHeart(std::string_view where, std::string_view itemId, int count) override;

  void OnUpdateData() override { OnDataChange.Raise(); }
  void RegistryUpdateData(Callback callback) override { OnDataChange.Subscribe(callback.GetOwner(), callback); }
  void UnRegistryUpdateData(Owner owner) override { OnDataChange.Unsubscribe(owner); }
  void RemoveAllRegister() override { OnDataChange.Clear(); }

 private:
  /// How many of the missing lives have come back by `now`. Moves the recovery time past them, which leaves it, once
  /// they are full, a span after the one that filled them. Leaves saving them to the caller.
  int GetRecoveryCount(DateTime now);
  void LossHeartAt(int count, DateTime at);

  Event<> OnDataChange;
};

}  // namespace zantrix
