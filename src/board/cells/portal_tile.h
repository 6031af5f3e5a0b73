#pragma once

#include "board/cells/tile_entity.h"

namespace zantrix {

/// Takes no pieces, and pays coins or a gem for every clear beside it.
class PortalTileEntity : public TileEntity, public IObjective, public IRequireTutorial {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Portal Tile Entity.template";

  /// The chance of coins.
  void SetCoinRate(float rate) { coinRate = rate; }

  bool Available() const override { return false; }
  bool Swappable() const override { return false; }
  bool ShouldShowCount() const override { return false; }

  bool Alive() const override { return true; }
  void InitializeObjective() override {}
  void Impact(HexColor color) override;
  std::string TutorialKey() const override { return "TUT_PORTAL_TILE"; }

 private:
  void PayCoins();

  Ref<Node> coinTemplate;
  /// How long the coin hovers before it flies to the counter.
  float delay = 0.5f;
  int coinMin = 10;
  int coinMax = 20;
  Ref<Node> impactVfxTemplate;
  Audio impactGemSfx;
  Audio impactCoinSfx;

  float coinRate = 0;

  FIELDS(PortalTileEntity, (TileEntity), coinTemplate, delay, coinMin, coinMax, impactVfxTemplate, impactGemSfx,
         impactCoinSfx)
};

}  // namespace zantrix
