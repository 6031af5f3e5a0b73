#include "meta/wheel/wheel_popup.h"

#include <fmt/format.h>

#include "framework/widgets/block_ui.h"
#include "meta/rewards/reward_display_utility.h"
#include "meta/wheel/wheel_data.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

std::string Tinted(std::string_view text, Color color) {
  // "#RRGGBB", without the alpha.
  return fmt::format("<color={:.7}>{}</color>", color.ToText(), text);
}

}  // namespace

void WheelPopUp::OnStart() {
  spinButton->onClick.Subscribe(pickerWheel, [this] { pickerWheel->Spin(); });
  pickerWheel->OnSpinStart.Subscribe(this, [this] { OnSpinStart(); });
  pickerWheel->OnSpinEnd.Subscribe(this, [this](const WheelPiece& piece) { OnSpinEnd(piece); });
}

void WheelPopUp::RefreshAll() {
  const bool canSpin = WheelData::CanSpin();
  RefreshButton(canSpin);
  const std::string target = Tinted(fmt::format("{} LEVEL", WheelData::TargetWheel()), levelColor);
  info->SetText(canSpin ? Tinted("LET'S SPIN!", startSpinColor) : fmt::format("WIN {} TO SPIN THE WHEEL", target));
}

void WheelPopUp::RefreshButton(bool canSpin) {
  spinButton->GetNode().SetActive(canSpin);
  lockButton->SetActive(!canSpin);
}

void WheelPopUp::OnSpinStart() {
  RefreshButton(false);
  BlockUI::Instance()->Block();
}

void WheelPopUp::OnSpinEnd(const WheelPiece& piece) {
  UserDataManager::Instance().SaveAsOne([&] {
    WheelData::OnSpinEnd();
    piece.gift->ClaimGift("wheel_reward");
  });
  BlockUI::Instance()->Unlock();
  WheelData::OnDataChange.Raise();
  RefreshAll();

  winAudio.Play();
  RewardDisplayUtility::Show(Gifts{piece.gift});
}

}  // namespace zantrix
