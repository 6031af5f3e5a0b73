/*
 * Turns input blockers on and off by activating their nodes, one by a running count and the other
 * by a map of holders. Each change to the map leads to Apply, which derives the canvas orders and
 * the active state afresh from the holders that are left.
 */
#include "framework/widgets/block_ui.h"

#include <algorithm>

namespace zantrix {

void BlockUI::OnCreate() {
  SerializedSingleton::OnCreate();
  GetNode().SetActive(false);
}

void BlockUI::Block() {
  // The count may fall below zero. After one Unlock too many, the next Block only brings it from
  // -1 to 0 and shows nothing.
  if (++blockCount > 0) GetNode().SetActive(true);
}

void BlockUI::Unlock() {
  if (--blockCount <= 0) GetNode().SetActive(false);
}

void BlockUIInGame::OnCreate() {
  SerializedSingleton::OnCreate();
  GetNode().SetActive(false);
  defaultOrder = inputCanvas->Order();
  puOrder = puInputCanvas->Order();
}

void BlockUIInGame::Block(const Object& holder, bool hasBlockControl) {
  holders.insert_or_assign(holder.Id(), hasBlockControl);
  Apply();
}

void BlockUIInGame::Unlock(const Object& holder) {
  holders.erase(holder.Id());
  Apply();
}

void BlockUIInGame::OnUpdate() {
  if (ForgetTheDead()) Apply();
}

bool BlockUIInGame::ForgetTheDead() {
  return std::erase_if(holders, [](const auto& holder) { return !holder.first.Resolve(); }) > 0;
}

void BlockUIInGame::Apply() {
  ForgetTheDead();
  const bool controlsFree = std::ranges::none_of(holders, [](const auto& holder) { return holder.second; });
  if (!holders.empty() && controlsFree) {
    SetInputOrders(kOutBlockOrder, kPowerUpOutBlockOrder);
  } else {
    SetInputOrders(defaultOrder, puOrder);
  }
  GetNode().SetActive(!holders.empty());
}

void BlockUIInGame::SetInputOrders(int board, int powerUps) {
  inputCanvas->SetOrder(board);
  puInputCanvas->SetOrder(powerUps);
}

}  // namespace zantrix
