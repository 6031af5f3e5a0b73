#pragma once

#include <vector>

#include "framework/audio/sound.h"
#include "framework/popups/popup.h"
#include "meta/rewards/presenter.h"

namespace engine {
class Button;
}  // namespace engine

namespace zantrix {

/// The reward popup. It reveals gifts that are already granted, and at a tap sends them flying to their counters.
class GiftPackageDisplay : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "UI/RewardDisplay";

  /// True for a moment after the player has taken the gifts.
  static bool Clicked();
  /// How often that has happened in this run: for waiting, since a slow frame can miss the moment.
  static int TimesClicked();

  /// Lays the gifts out for the next reveal. Gifts that the player has yet to take stay, ahead of the new ones.
  void Setup(const Gifts& gifts);
  const Gifts& GiftList() const { return giftList; }
  /// Shown, and still bringing in the title, the gifts or the claim prompt.
  bool Revealing() const;

 private:
  void OnCreate() override;
  void OnEnable() override { Reveal(); }

  void LayOut();
  void Reveal();
  Routine RevealAll();
  Routine RevealTitle();
  Routine RevealGifts();
  void Claim();

  Ref<Button> claimBut;
  /// The parent of the presenters; its authored position is the centre of their layout.
  Ref<Node> itemsGroup;
  std::vector<Ref<Node>> titleChars;
  Ref<Node> closeTextTransform;
  /// What stands in for the gifts until they come out, and what appears with them.
  Ref<Node> wrapped;
  Ref<Node> unwrapped;
  Audio letterAudio;
  Audio giftAudio;
  /// The distance between rows, and the radius of a row's arc.
  float deltaPos = 350;
  float radius = 400;
  float timeShowTitle = 1.3f;
  float zoomScaleTitle = 1.2f;

  RoutineHandle reveal;
  Vec2 groupHome;
  Gifts giftList;
  std::vector<Ref<IPresenter>> rewardPresenters;

  FIELDS(GiftPackageDisplay, (Component), claimBut, itemsGroup, titleChars, closeTextTransform, wrapped, unwrapped,
         letterAudio, giftAudio, deltaPos, radius, timeShowTitle, zoomScaleTitle)
};

}  // namespace zantrix
