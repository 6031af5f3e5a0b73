#pragma once

#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "framework/popups/popup.h"

namespace zantrix {

/// Takes the player's rating.
class IRatingProvider {
 public:
  static std::unique_ptr<IRatingProvider> MakeDefault();
  virtual ~IRatingProvider() = default;

  virtual void Rate(int star) = 0;
};

/// Stands in where there is no `RatingManager`.
class DummyRatingProvider : public IRatingProvider {
 public:
  void Rate(int /*star*/) override {}
};

/// A star of the prompt, filled or empty.
class UIStar : public Component {
 public:
  void Show() { innerStar->SetActive(true); }
  void Hide() { innerStar->SetActive(false); }
  bool IsShow() const { return innerStar->ActiveSelf(); }

 private:
  Ref<Node> innerStar;

  FIELDS(UIStar, (Component), innerStar)
};

/// Asks for one to five stars.
class RatingPopup : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/RatingPopup.template";

  /// Without one, the rating goes to the service.
  void SetRatingProvider(Ref<IRatingProvider> provider) { ratingProvider = provider; }

 private:
  void OnCreate() override;
  void OnEnable() override { SetStar(initialStar); }

  void SetStar(int count);
  void Rate();

  /// From the left, each with a button on its node.
  std::vector<Ref<UIStar>> stars;
  int initialStar = 5;
  Ref<Button> rateButton;

  Ref<IRatingProvider> ratingProvider;
  int star = 0;

  FIELDS(RatingPopup, (Component), stars, initialStar, rateButton)
};

}  // namespace zantrix
