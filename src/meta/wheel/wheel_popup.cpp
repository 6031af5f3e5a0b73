/*
 * Connects the spin button, the wheel and WheelData. The button starts the wheel; the start event
 * records the spin and blocks the UI, and the end event pays the prize, unblocks, tells the
 * displays and redraws the popup. The gift shown at the end is the one read back from the stored
 * record, not the slice's own.
 */
#include "meta/wheel/wheel_popup.h"

#include <fmt/format.h>

#include "framework/widgets/block_ui.h"
#include "meta/rewards/reward_display_utility.h"
#include "meta/wheel/wheel_data.h"

namespace zantrix {
namespace {

std::string Tinted(std::string_view text, Color color) {
  // "#RRGGBB", without the alpha.
  return fmt::format("<color={:.7}>{}</color>", color.ToText(), text);
}

}  // namespace

void WheelPopUp::OnStart() {
  spinButton->onClick.Subscribe(pickerWheel, [this] { pickerWheel->Spin(); });
  pickerWheel->OnSpinStart.Subscribe(this, [this](const WheelPiece& piece) { OnSpinStart(piece); });
  pickerWheel->OnSpinEnd.Subscribe(this, [this](const WheelPiece&) { OnSpinEnd(); });
}

void WheelPopUp::RefreshAll() {
  const bool canSpin = WheelData::CanSpin();
  RefreshButton(canSpin);
  const std::string target = Tinted(fmt::format("{} LEVEL", WheelData::TargetWheel()), levelColor);
  // Only the number and the word LEVEL are tinted here, as the tag closes before the rest.
  info->SetText(canSpin ? Tinted("LET'S SPIN!", startSpinColor) : fmt::format("WIN {} TO SPIN THE WHEEL", target));
}

void WheelPopUp::RefreshButton(bool canSpin) {
  spinButton->GetNode().SetActive(canSpin);
  lockButton->SetActive(!canSpin);
}

void WheelPopUp::OnSpinStart(const WheelPiece& piece) {
  WheelData::OnSpinStart(piece.gift);
  // Wins are now 0 and the target is at least 5, so no further spin can be due.
  RefreshButton(false);
  BlockUI::Instance()->Block();
}

void WheelPopUp::OnSpinEnd() {
  const std::shared_ptr<IGift> prize = WheelData::PayPrize();
  BlockUI::Instance()->Unlock();
  WheelData::OnDataChange.Raise();
  RefreshAll();

  winAudio.Play();
  if (prize) RewardDisplayUtility::Show(Gifts{prize});
}

}  // namespace zantrix
