#pragma once

#include <string>

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"
#include "meta/daily_tasks/task_progress.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

class UIEffectManager;

/// A power-up that has been chosen and is waiting to be used.
class IPowerUp {
 public:
  virtual ~IPowerUp() = default;
  /// Spends one use.
  virtual void Completed() = 0;
  /// Puts it away unused.
  virtual void Cancel() = 0;
};

/// The button of a power-up: its lock, its count and the rules of a tap.
class PowerUpBase : public Component, public IPowerUp, public IClickHandler {
 public:
  static inline Event<PowerUpBase&> OnActivePowerUp;
  static inline Event<> OnCompletePowerUp;
  static inline Event<> OnCancelPowerUp;
  /// One use of this power-up has been paid for, inside the save that pays for it.
  static inline Event<PowerUpBase&> OnSpent;

  void Completed() override;
  /// Ignored once the power-up is at work.
  void Cancel() override;
  void OnClick() override;

  /// Shows the lock, or the count.
  void Refresh();
  bool IsCurrent() const;

  bool Available() const;
  virtual int LevelUnlock() const = 0;
  virtual std::string Name() const = 0;
  /// The uses left.
  virtual int Value() const = 0;

 protected:
  virtual void SetValue(int value) = 0;
  virtual void OnClickWhenActive() {}
  virtual void OnClickWhenInactive() {}
  virtual void OnClickWhenEmptyValue() = 0;
  /// What a use counts for in the daily tasks.
  virtual ItemType TaskItem() const = 0;

  /// Pays for one use and credits it. Only inside the save of what the use changed.
  void Spend();

  /// Unlocked, and the board is at rest.
  bool TakesTaps() const;
  void UpdateState();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Lock();
  void Unlock();

  Ref<UIEffectManager> uiEffectManager;
  Ref<Node> number;
  Ref<Text> numberText;
  Ref<Node> addTag;
  Ref<Node> lockObj;
  Ref<Text> lockNumber;

  FIELDS(PowerUpBase, (Component), uiEffectManager, number, numberText, addTag, lockObj, lockNumber)
};

}  // namespace zantrix
