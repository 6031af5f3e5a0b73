#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/animation_clip.h"
#include "framework/popups/popup.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace zantrix {

/// How each kind of special cell is explained.
struct TutorialConfig {
  static constexpr auto path = "TutorialConfig";

  struct Config {
    /// The cell's `TutorialKey`.
    std::string key;
    Ref<Node> iconTemplate;
    /// Drives the popup's demonstration.
    ClipSet overrideClip;
    std::string instruction;

    FIELDS(Config, (), key, iconTemplate, overrideClip, instruction)
  };

  static const TutorialConfig& LoadDefault();
  /// Null for an unknown key.
  const Config* Get(std::string_view key) const;

  std::vector<Config> configs;
  /// Seconds from the end of the level's preview.
  float delayShowPopup = 2;

  FIELDS(TutorialConfig, (), configs, delayShowPopup)
};

/// Waits on a board until its level's preview is over, and then explains one kind of cell, once on a device.
class TutorialChecker : public Component {
 public:
  void Setup(std::string value) { key = std::move(value); }

 private:
  void OnStart() override { StartRoutine(Explain()); }
  Routine Explain();

  std::string key;

  FIELDS(TutorialChecker, (Component))
};

/// Explains a kind of cell with an icon, a sentence and a demonstration.
class ObjectiveTutorialPopup : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/TutorialPopup.template";

  void Setup(const TutorialConfig::Config& config);
  /// Hides an explanation that a level left behind.
  static void Withdraw();

 private:
  Ref<Node> iconParent;
  Ref<Text> instructionText;
  Ref<Animator> demoAnimator;
  Ref<Node> icon;

  FIELDS(ObjectiveTutorialPopup, (Component), iconParent, instructionText, demoAnimator)
};

}  // namespace zantrix
