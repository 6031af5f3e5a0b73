/*
 * Ties three power-ups to their stored counts, their offers and what a tap starts. The hammer and
 * the swap tilt the camera and then switch on a board input, which finishes the use. The refresh
 * needs no aiming, so it deals, pays and saves within the tap itself. Levels and counts are read
 * from the database at each call and not kept here.
 */
#include "level/power_ups/power_up_buttons.h"

#include "board/level_manager.h"
#include "engine/tween/tweens.h"
#include "level/power_ups/buy_offer.h"
#include "level/power_ups/hammer_input.h"
#include "level/power_ups/swap_input.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

constexpr float kCameraSeconds = 0.5f;
/// How long a refresh keeps every power-up from being tapped.
constexpr float kRefreshSeconds = 0.6f;

template <class Input>
void Activate() {
  PUInputManager& inputs = PowerUpManager::Instance()->Inputs();
  // The input goes on only when the camera has arrived. If the player cancels after 0.2 s, the
  // move back kills this one and the input stays off.
  Transformer::Transform(Transformer::CameraActive, true, kCameraSeconds).OnComplete(inputs, [&inputs] {
    inputs.Active<Input>(true);
  });
}

void Deactivate() {
  // Aiming ends at once, while the inputs' node goes on covering the board for the half second of
  // the camera's way back.
  PowerUpManager::Instance()->Inputs().Active<PowerUpInput>(false);
  Transformer::Transform(Transformer::CameraInactive, false, kCameraSeconds);
}

}  // namespace

bool DestroyAllStackInTile::IsUnlock() { return Database::Level() >= kLevelUnlock; }
int DestroyAllStackInTile::Value() const { return Database::HammerAmount(); }
void DestroyAllStackInTile::SetValue(int value) { Database::SetHammerAmount(value); }
void DestroyAllStackInTile::OnClickWhenActive() { Deactivate(); }
void DestroyAllStackInTile::OnClickWhenInactive() { Activate<DestroyAllStackInTileInput>(); }

void DestroyAllStackInTile::OnClickWhenEmptyValue() { BuyOffer::ShowHammers(); }

bool SwapStackInTile::IsUnlock() { return Database::Level() >= kLevelUnlock; }
int SwapStackInTile::Value() const { return Database::SwapAmount(); }
void SwapStackInTile::SetValue(int value) { Database::SetSwapAmount(value); }
void SwapStackInTile::OnClickWhenActive() { Deactivate(); }
void SwapStackInTile::OnClickWhenInactive() { Activate<SwapStackInTileInput>(); }

void SwapStackInTile::OnClickWhenEmptyValue() { BuyOffer::ShowSwaps(); }

bool SwapStackInBoundingBox::IsUnlock() { return Database::Level() >= kLevelUnlock; }
int SwapStackInBoundingBox::Value() const { return Database::RefreshAmount(); }
void SwapStackInBoundingBox::SetValue(int value) { Database::SetRefreshAmount(value); }

void SwapStackInBoundingBox::OnClick() {
  PowerUpManager& manager = *PowerUpManager::Instance();
  // The refresh counts as current for 0.6 s after its own use, so a quick second tap also ends
  // here and spends nothing.
  if (!TakesTaps() || manager.Current()) return;
  if (Value() < 1) return OnClickWhenEmptyValue();
  manager.SetCurrent(this);
  OnClickWhenActive();
}

void SwapStackInBoundingBox::OnClickWhenActive() {
  // The new tray, the use and its credit are one save.
  UserDataManager::Instance().SaveAsOne([this] {
    SpawnerEntity& tray = *LevelManager::Instance()->GetSpawnerEntity();
    for (const auto& slot : tray.BoundingBoxes()) {
      slot->HideTopCountImmediate();
      for (const auto& piece : slot->Entities()) piece->Recycle();
      // Emptied before the deal, so that no slot still lists pieces that have been recycled.
      slot->SetEntities({});
    }
    tray.Execute();
    // `Completed` would not do here, because it calls `OnClickWhenActive`, which is this very
    // method.
    Spend();
    LevelManager::Instance()->Save();
  });
  refreshAudio.Play();
  tween::DelayedCall(this, kRefreshSeconds, [this] {
    // A new level may have cleared the manager in the meantime, and a different power-up taken in
    // hand since then must not be dropped.
    if (IsCurrent()) PowerUpManager::Instance()->SetCurrent(nullptr);
  });
}

void SwapStackInBoundingBox::OnClickWhenEmptyValue() { BuyOffer::ShowRefreshes(); }

}  // namespace zantrix
