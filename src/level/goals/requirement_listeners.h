#pragma once

#include <memory>
#include <string>

#include "board/data/requirement.h"
#include "board/signals.h"

namespace zantrix {

/// Follows one goal of the level being played.
class IRequirementListener {
 public:
  virtual ~IRequirementListener() = default;

  // The addresses of the goal's templates: in the start preview, the in-game bar, the lose popup and the win popup.
  virtual std::string GoalRequirementKey() const = 0;
  virtual std::string TargetRequirementKey() const = 0;
  virtual std::string LoseRequirementKey() const = 0;
  virtual std::string WinRequirementKey() const = 0;

  /// Takes the goal and starts to listen.
  virtual void Initialize(const RequirementData& data) = 0;
  /// Stops listening.
  virtual void Dispose() = 0;
  virtual std::shared_ptr<RequirementData::Saved> ToSaved() const = 0;
  virtual void Load(const RequirementData::Saved& saved) = 0;
  virtual bool MatchRequirement() const = 0;
};

/// What the displays of a counted goal read.
class ICountRequirementData {
 public:
  virtual ~ICountRequirementData() = default;

  virtual int RequiredCount() const = 0;
  virtual int Claimed() const = 0;
};

/// The counting of a goal, whatever its kind. The templates of "Gem" are "Goals/Gem/GemGoal", "Goals/Gem/GemTarget",
/// "Goals/Gem/GemLose" and "Goals/Gem/GemWin".
class CountListener : public Object, public IRequirementListener, public ICountRequirementData {
 public:
  std::string GoalRequirementKey() const override { return Key("Goal"); }
  std::string TargetRequirementKey() const override { return Key("Target"); }
  std::string LoseRequirementKey() const override { return Key("Lose"); }
  std::string WinRequirementKey() const override { return Key("Win"); }

  std::shared_ptr<RequirementData::Saved> ToSaved() const override;
  void Load(const RequirementData::Saved& saved) override;
  bool MatchRequirement() const override { return claimed >= requiredCount; }

  int RequiredCount() const override { return requiredCount; }
  int Claimed() const override { return claimed; }

 protected:
  /// `logPrefix`, if any, is logged with the count of every signal.
  explicit CountListener(std::string name, std::string logPrefix = {})
      : name(std::move(name)), logPrefix(std::move(logPrefix)) {}

  void Take(const CountRequirement& goal);
  void OnSignal(const CountSignalBase& signal);

 private:
  std::string Key(std::string_view role) const;

  std::string name;
  std::string logPrefix;
  std::string kind;
  int requiredCount = 0;
  int claimed = 0;
};

/// Counts the signals `K` towards a goal of kind `T`.
template <class T, class K>
class CountRequirementListener : public CountListener {
 public:
  using Requirement = T;
  using Signal = K;

  void Initialize(const RequirementData& data) override {
    Take(dynamic_cast<const T&>(data));
    MessageBus::Subscribe<K>(this, [this](const K& signal) { OnSignal(signal); });
  }
  void Dispose() override { MessageBus::Unsubscribe<K>(this); }

 protected:
  using CountListener::CountListener;
};

struct GemCountRequirementListener : CountRequirementListener<GemCountRequirement, GemSignal> {
  GemCountRequirementListener() : CountRequirementListener("Gem", "Gem signal :") {}
};

struct GlassCountRequirementListener : CountRequirementListener<GlassTileCountRequirement, GlassSignal> {
  GlassCountRequirementListener() : CountRequirementListener("Glass") {}
};

struct LockChainCountRequirementListener : CountRequirementListener<LockChainCountRequirement, LockChainSignal> {
  LockChainCountRequirementListener() : CountRequirementListener("LockChain", "Lock chain signal :") {}
};

struct RoofCountRequirementListener : CountRequirementListener<RoofCountRequirement, RoofSignal> {
  RoofCountRequirementListener() : CountRequirementListener("Roof", "RoofSignal") {}
};

struct WoodCountRequirementListener : CountRequirementListener<WoodTileCountRequirement, WoodSignal> {
  WoodCountRequirementListener() : CountRequirementListener("Wood", "Wood signal :") {}
};

}  // namespace zantrix
