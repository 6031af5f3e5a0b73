#include "framework/widgets/block_ui.h"

namespace zantrix {

void BlockUI::OnCreate() {
  SerializedSingleton::OnCreate();
  GetNode().SetActive(false);
}

void BlockUI::Block() {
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

void BlockUIInGame::Block(bool hasBlockControl) {
  if (hasBlockControl) {
    SetInputOrders(defaultOrder, puOrder);
  } else {
    SetInputOrders(kOutBlockOrder, kPowerUpOutBlockOrder);
  }
  GetNode().SetActive(true);
}

void BlockUIInGame::Unlock() {
  SetInputOrders(defaultOrder, puOrder);
  GetNode().SetActive(false);
}

void BlockUIInGame::SetInputOrders(int board, int powerUps) {
  inputCanvas->SetOrder(board);
  puInputCanvas->SetOrder(powerUps);
}

}  // namespace zantrix
