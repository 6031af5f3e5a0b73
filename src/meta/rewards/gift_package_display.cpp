/*
 * Presents granted gifts and hands them to the effect layer at a tap. `Setup` borrows a presenter
 * for each gift and lays it out hidden. `Reveal` then plays the title, the gifts and the claim
 * prompt as timed routines, from the beginning each time the popup is enabled. `Claim` passes the
 * presenters to the layer, which starts their flights once the popup has hidden.
 */
#include "meta/rewards/gift_package_display.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "meta/rewards/arrange_strategy.h"
#include "meta/rewards/present_pool.h"
#include "meta/rewards/reward_effect_layer.h"

namespace zantrix {
namespace {

constexpr int kRowLength = 3;
constexpr float kRowDegrees = 60;
/// More gifts than this lower the group, by a part of the row distance for each further row.
constexpr int kGiftsInTwoRows = 6;
constexpr float kLoweringPerRow = 0.15f;

constexpr float kTitleDelay = 0.42f;
/// In title times.
constexpr float kGiftsDelay = 1.4f;
/// In letter times.
constexpr float kLetterSettle = 1.3f;
constexpr float kLetterInterval = 0.8f;
constexpr float kGiftPopSeconds = 0.22f;
constexpr float kGiftInterval = 0.18f;
constexpr float kCloseTextSeconds = 0.3f;
constexpr float kFlightInterval = 0.12f;
constexpr float kClickedSeconds = 0.05f;

struct ClickState {
  bool clicked = false;
  int count = 0;
};

Routine MarkClicked() {
  Global<ClickState>().clicked = true;
  ++Global<ClickState>().count;
  co_await Seconds(kClickedSeconds);
  Global<ClickState>().clicked = false;
}

float GiftScale(std::size_t count) {
  if (count == 1) return 1.3f;
  if (count == 2) return 1.1f;
  return count >= kGiftsInTwoRows ? 0.8f : 1;
}

}  // namespace

bool GiftPackageDisplay::Clicked() { return Global<ClickState>().clicked; }

int GiftPackageDisplay::TimesClicked() { return Global<ClickState>().count; }

bool GiftPackageDisplay::Revealing() const {
  // The routine ends as soon as it has started the prompt's tween, so the tween is checked as
  // well.
  return ActiveAndEnabled() && (reveal.Running() || tween::IsTweening(closeTextTransform));
}

void GiftPackageDisplay::OnCreate() {
  // `LayOut` moves the group, so each lowering is measured from this saved position and does not
  // add up over several setups.
  groupHome = itemsGroup->AnchoredPosition();
  claimBut->onClick.Subscribe(this, [this] { Claim(); });
}

void GiftPackageDisplay::Setup(const Gifts& gifts) {
  // The layer's template also holds the pools, so it must exist before `PresentPool` is used
  // below.
  RewardEffectLayer::Ensure();
  for (const auto& gift : gifts) {
    IPresenter& presenter = PresentPool::Instance()->Get(gift->Kind());
    presenter.SetupInfo(*gift);
    rewardPresenters.emplace_back(presenter);
    giftList.push_back(gift);
  }
  LayOut();
  // A hidden popup gets its reveal from `OnEnable`; one already on screen has to start over to
  // bring in the new gifts.
  if (ActiveAndEnabled()) Reveal();
}

void GiftPackageDisplay::LayOut() {
  const int count = static_cast<int>(rewardPresenters.size());
  // 7 gifts give one lowering, which is 52.5 at a row distance of 350.
  const int lowerings = count > kGiftsInTwoRows ? (count - kGiftsInTwoRows) / kRowLength + 1 : 0;
  itemsGroup->SetAnchoredPosition(groupHome - Vec2(0, kLoweringPerRow * deltaPos * lowerings));

  const auto positions = ArrangeStrategy::GetRadiusArrange(count, radius, deltaPos, kRowDegrees, kRowLength);
  for (int i = 0; i < count; ++i) rewardPresenters[i]->Present(*itemsGroup, Vec3(positions[i], 0), false, 1);
}

void GiftPackageDisplay::Reveal() {
  // The letters' tweens run apart from the routines, so a restart has to stop both, or the old
  // reveal would go on under the new one.
  StopRoutines();
  for (const auto& letter : titleChars) {
    tween::Kill(letter);
    letter->SetActive(false);
  }
  closeTextTransform->SetActive(false);
  claimBut->GetNode().SetActive(false);
  wrapped->SetActive(true);
  unwrapped->SetActive(false);
  reveal = StartRoutine(RevealAll());
}

Routine GiftPackageDisplay::RevealAll() {
  co_await Seconds(kTitleDelay);
  // Not awaited, so the title plays while the gifts wait: 1.82 s for a title time of 1.3 s.
  StartRoutine(RevealTitle());
  co_await Seconds(timeShowTitle * kGiftsDelay);
  co_await RevealGifts();
}

Routine GiftPackageDisplay::RevealTitle() {
  for (const auto& letter : titleChars) {
    // 10 letters in 1.3 s grow for 0.13 s each, and the next one starts after 0.104 s, so
    // neighbours overlap.
    const float seconds = timeShowTitle / titleChars.size();
    letter->SetActive(true);
    Sequence(letter)
        .Append(tween::Scale(letter, zoomScaleTitle, seconds).From(0.0f).SetEase(Ease::Linear))
        .Append(tween::Scale(letter, 1, kLetterSettle * seconds).SetEase(Ease::InBack));
    letterAudio.Play();
    co_await Seconds(kLetterInterval * seconds);
  }
}

Routine GiftPackageDisplay::RevealGifts() {
  wrapped->SetActive(false);
  unwrapped->SetActive(true);
  // Walks a copy, so that a change to the member during a wait cannot invalidate the loop.
  for (const auto& presenter : std::vector(rewardPresenters)) {
    PresentUtility::Show(*presenter, kGiftPopSeconds, GiftScale(rewardPresenters.size()));
    giftAudio.Play();
    co_await Seconds(kGiftInterval);
  }
  PresentUtility::Show(*closeTextTransform, kCloseTextSeconds, 1);
  // Comes after the loop, so a claim has to wait until every gift has at least begun to appear.
  claimBut->GetNode().SetActive(true);
}

void GiftPackageDisplay::Claim() {
  claimBut->GetNode().SetActive(false);
  const Ref<RewardEffectLayer> layer = RewardEffectLayer::Ensure();
  // A quick tap can come while the last gift is still popping in.
  for (const auto& presenter : rewardPresenters) tween::Complete(presenter->Transform());
  // The exchange leaves the popup empty, so the next `Setup` does not lay out presenters that now
  // belong to the layer.
  layer->MoveToLayer(std::exchange(rewardPresenters, {}));
  giftList.clear();
  // Tied to the layer, which has to outlast the popup to start the flights.
  PopUp::Hide(this).OnComplete(layer, [layer] { layer->ShowEffectPresenters(kFlightInterval); });
  // Runs on the app, so the flag is cleared whatever becomes of the popup.
  engine::StartRoutine(Owner::App(), MarkClicked());
}

}  // namespace zantrix
