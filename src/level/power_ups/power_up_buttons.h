#pragma once

#include "framework/audio/sound.h"
#include "level/power_ups/power_up.h"

namespace zantrix {

/// The hammer, which clears one stack or strikes one cover.
class DestroyAllStackInTile : public PowerUpBase {
 public:
  static constexpr int kLevelUnlock = 3;
  static bool IsUnlock();

  int LevelUnlock() const override { return kLevelUnlock; }
  std::string Name() const override { return "hammer"; }
  int Value() const override;

 private:
  void SetValue(int value) override;
  void OnClickWhenActive() override;
  void OnClickWhenInactive() override;
  void OnClickWhenEmptyValue() override;
  ItemType TaskItem() const override { return ItemType::Hammer; }

  FIELDS(DestroyAllStackInTile, (PowerUpBase))
};

/// The swap, which exchanges the stacks of two cells.
class SwapStackInTile : public PowerUpBase {
 public:
  static constexpr int kLevelUnlock = 6;
  static bool IsUnlock();

  int LevelUnlock() const override { return kLevelUnlock; }
  std::string Name() const override { return "swap"; }
  int Value() const override;

 private:
  void SetValue(int value) override;
  void OnClickWhenActive() override;
  void OnClickWhenInactive() override;
  void OnClickWhenEmptyValue() override;
  ItemType TaskItem() const override { return ItemType::Swap; }

  FIELDS(SwapStackInTile, (PowerUpBase))
};

/// The refresh, which deals a new tray as soon as it is tapped.
class SwapStackInBoundingBox : public PowerUpBase {
 public:
  static constexpr int kLevelUnlock = 8;
  static bool IsUnlock();

  int LevelUnlock() const override { return kLevelUnlock; }
  std::string Name() const override { return "refresh"; }
  int Value() const override;
  void OnClick() override;
  /// It is used before there is time to.
  void Cancel() override {}

 private:
  void SetValue(int value) override;
  void OnClickWhenActive() override;
  void OnClickWhenEmptyValue() override;
  ItemType TaskItem() const override { return ItemType::Refresh; }

  Audio refreshAudio;

  FIELDS(SwapStackInBoundingBox, (PowerUpBase), refreshAudio)
};

}  // namespace zantrix
