/*
 * Opens locked cells for a watched video, for cleared pieces of one colour or for a score. All
 * three end in `Unveil`, which plays the show and calls back when the cell lights up and again
 * when it opens. An ad cell already counts as open while its show runs, whereas a numbered cell
 * stays closed until the show ends. State that is loaded or set directly skips the show.
 */
#include "board/cells/locked_tiles.h"

#include "board/level_manager.h"
#include "board/view/game_settings.h"
#include "board/view/pools.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/tween_effect.h"
#include "level/score/target_bar.h"
#include "meta/home/ad_notify.h"
#include "player/database.h"
#include "sdk/ads/ad_services.h"

namespace zantrix {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kSwell = 1.2f;
/// From the end of the fade to the opening.
constexpr float kAdOpenDelay = 1;
constexpr float kNumberedOpenDelay = 0.5f;
constexpr float kPauseAfterShake = 0.4f;
/// How long the sparkle outlasts the opening.
constexpr float kAfterglow = 2;
constexpr float kCountdownSeconds = 0.5f;

}  // namespace

Tween LockedTileEntity::Unveil(Node& growing, std::initializer_list<Graphic*> fading, Callback onLit, float openDelay,
                               Callback onOpen) {
  const auto pool = UnlockTilePool::Instance();
  const Ref<UnlockTileEffect> effect = pool->Get(&GetNode());
  effect->GetNode().SetLocalPosition(Vec3(0));
  effect->GetNode().SetLocalEuler({-90, 0, 0});

  Sequence show;
  show.AppendCallback(this, [this, effect] {
    effect->Play();
    unlockAudio.Play();
  });
  show.Append(tween::Scale(growing, kSwell, kFadeSeconds));
  // The fades run alongside the swell, so all of it takes 0.4 seconds, however many graphics there
  // are.
  for (Graphic* graphic : fading) show.Join(tween::Fade(graphic, 0, kFadeSeconds));
  return show.AppendCallback(this, [=, this] {
    // The cell looks normal from here on, yet a numbered cell is not available until `onOpen` runs
    // half a second later.
    Set(Normal());
    onLit();
    tween::DelayedCall(this, openDelay, onOpen);
    // The effect is returned 2 seconds after the opening: 3 seconds after the fade for an ad cell,
    // 2.5 for a numbered one.
    tween::DelayedCall(pool, openDelay + kAfterglow, [pool, effect] { pool->Release(effect); });
  });
}

void AdTileEntity::SetIsOpen(bool value) {
  open = value;
  lockObject->SetActive(!value);
}

void AdTileEntity::Unlock() {
  const Callback watched{this, [this] {
                           // `IsOpen()` also covers a show in progress, so a second reward cannot
                           // start another.
                           if (IsOpen()) return;
                           // Open from the moment the video is watched, and saved so.
                           isOpening = true;
                           LevelManager::Instance()->Save();
                           UnlockEffect();
                         }};
  Service<IRewardedVideo>::Impl().Show("ads_tile", Database::Level(), watched, AdNotify::OnFailed());
}

Tween AdTileEntity::UnlockEffect() {
  const Callback finish{this, [this] {
                          // In this order `IsOpen()` stays true throughout; clearing `isOpening`
                          // first would close the cell for a moment.
                          SetIsOpen(true);
                          isOpening = false;
                        }};
  return Unveil(*lockObject, {lockIconUp, lockIconLow}, {}, kAdOpenDelay, finish);
}

std::shared_ptr<Tile::Saved> AdTileEntity::ToSaved() const {
  auto saved = std::make_shared<AdTile::Saved>();
  saved->IsOpen = IsOpen();
  return saved;
}

void AdTileEntity::Load(const Tile::Saved& saved) {
  if (const auto* own = dynamic_cast<const AdTile::Saved*>(&saved)) SetIsOpen(own->IsOpen);
  // `SetIsOpen` only switches the lock object, so the cell's own look has to be set here.
  if (open) Set(Normal());
}

void NumberedTileEntity::OnEnable() {
  OnCompleteEat.Subscribe(this, [this](TileEntity&, HexColor color, int, int amount, float) {
    if (!isOpen) OnClear(color, amount);
  });
}

void NumberedTileEntity::ShowNumber(int number) { text->SetText(std::to_string(number)); }

void NumberedTileEntity::SetIsOpen(bool value) {
  isOpen = value;
  text->GetNode().SetActive(!value);
  lockIcon->GetNode().SetActive(!value);
  Set(value ? Normal() : Lock());
}

Tween NumberedTileEntity::UnlockEffect() {
  // From now until `finish`, `IsOpening()` is true: the shake, then 0.4 of pause, 0.4 of fade and
  // 0.5 of delay.
  unlocking = true;
  tween::Complete(vibrateEffect->GetNode());
  const Callback hideText{this, [this] { text->GetNode().SetActive(false); }};
  const Callback finish{this, [this] { isOpen = true; }};
  return Sequence()
      .Append(vibrateEffect->GetTween())
      .AppendInterval(kPauseAfterShake)
      .Append(Unveil(lockIcon->GetNode(), {text, lockIcon}, hideText, kNumberedOpenDelay, finish));
}

void ColorTileEntity::SetPoint(int value) {
  point = value;
  UpdateState();
}

void ColorTileEntity::SetHexColor(HexColor value) {
  hexColor = value;
  // A colour without an icon makes `at` throw.
  lockIcon->SetSprite(icons.at(value));
  text->SetColor(DisplayColorOf(value));
}

void ColorTileEntity::UpdateState() {
  // The shown number jumps to the true one: with 12 of 30 claimed it reads 18.
  displayClaimed = claimed;
  ShowNumber(point - claimed);
  SetIsOpen(claimed >= point);
}

void ColorTileEntity::OnClear(HexColor color, int amount) {
  if (color != hexColor) return;
  // Capped so that the number ends at 0: with 8 of 10 claimed, a clear of 5 gives 10, not 13.
  claimed = std::min(point, claimed + amount);
  // A countdown still running would go on writing its own numbers. The new one starts from what is
  // shown, so the number does not jump.
  countdown.Kill();
  countdown = tween::Count(this, displayClaimed, claimed, kCountdownSeconds, [this](int shown) {
    displayClaimed = shown;
    ShowNumber(point - shown);
  });
  if (claimed >= point) UnlockEffect();
}

std::shared_ptr<Tile::Saved> ColorTileEntity::ToSaved() const {
  auto saved = std::make_shared<ColorTile::Saved>();
  saved->Claimed = claimed;
  return saved;
}

void ColorTileEntity::Load(const Tile::Saved& saved) {
  if (const auto* own = dynamic_cast<const ColorTile::Saved*>(&saved)) claimed = own->Claimed;
  // Needed even when nothing was loaded, and `point` must be set by now, since the lock is judged
  // against it.
  UpdateState();
}

void PointTileEntity::Set(int value) {
  point = value;
  ShowNumber(point);
  SetIsOpen(ScoreReached());
}

void PointTileEntity::Check() {
  if (!IsOpen() && ScoreReached()) UnlockEffect();
}

// Without a target bar no score counts as reached, so the cell stays locked even at 0 points.
bool PointTileEntity::ScoreReached() const { return TargetBar::Instance() && TargetBar::CurrentScore() >= point; }

}  // namespace zantrix
