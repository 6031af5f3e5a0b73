#pragma once

#include <array>

#include "board/cells/tile_entity.h"

namespace zantrix {

class GlassModel;
class LockChainModel;
class WoodModel;

/// What the covered cells have in common: they are out of play until clears beside them have worn the cover away.
class CoveredTileEntity : public TileEntity, public IObjective, public IHammerDestroyable, public IRequireTutorial {
 public:
  bool Alive() const override { return Layers() > 0; }
  bool Available() const override { return TileEntity::Available() && !Alive(); }
  bool Swappable() const override { return !Alive(); }
  bool ShouldShowCount() const override { return !Alive(); }
  /// While there is a cover, takes one layer and leaves the pieces.
  Tween RemoveAllStack() override;

  /// How many impacts the cover can still take.
  virtual int Layers() const = 0;

 protected:
  /// The colour of a clear that would take the next layer.
  virtual HexColor WeakSpot() const { return HexColor::NONE; }
  /// Takes every layer in turn, and then the pieces.
  Tween BreakAndRemove(float interval);
  /// Tells the goals, and lets the freed stack pour.
  template <class Signal>
  void Announce();

  Audio impactSfx;

  FIELDS(CoveredTileEntity, (TileEntity), impactSfx)
};

/// Its pieces lie in layers of glass.
class GlassTileEntity : public CoveredTileEntity, public ITweenDestroy {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Glass Tile Entity.template";

  int Layers() const override { return glassCount; }
  void SetGlassCount(int count) { glassCount = count; }

  void InitializeObjective() override;
  void Impact(HexColor color) override;
  Tween GetDestroyTween() override { return BreakAndRemove(destroySequenceInterval); }
  std::string TutorialKey() const override { return "TUT_GLASS_TILE"; }
  std::shared_ptr<Tile::Saved> ToSaved() const override;
  void Load(const Tile::Saved& saved) override;

 private:
  Ref<GlassModel> glassModelTemplate;
  Ref<Node> vfxTemplate;
  float delayDestroy = 0.5f;
  float destroySequenceInterval = 0.3f;

  std::vector<Ref<GlassModel>> glassList;
  int glassCount = 0;

  FIELDS(GlassTileEntity, (CoveredTileEntity), glassModelTemplate, vfxTemplate, delayDestroy, destroySequenceInterval)
};

/// Its pieces lie in up to three chains, each of which yields to its own colour.
class LockChainTileEntity : public CoveredTileEntity, public ITweenDestroy {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Lock Chain Tile Entity.template";
  /// `NONE` for a chain that is open.
  using Chains = std::array<HexColor, 3>;

  int Layers() const override;
  const Chains& GetChains() const { return chains; }
  bool Unlocked(std::size_t chain) const { return chains.at(chain) == HexColor::NONE; }
  bool UnlockedAll() const { return !Alive(); }
  void SetChains(const Chains& colors) { chains = colors; }

  void InitializeObjective() override;
  void Impact(HexColor color) override;
  Tween GetDestroyTween() override { return BreakAndRemove(destroySequenceInterval); }
  std::string TutorialKey() const override { return "TUT_LOCK_CHAIN_TILE"; }
  std::shared_ptr<Tile::Saved> ToSaved() const override;
  void Load(const Tile::Saved& saved) override;

 private:
  HexColor WeakSpot() const override;

  Ref<LockChainModel> lockChainModel;
  Vec3 topPositionOffset;
  float destroySequenceInterval = 0.3f;

  Chains chains{};

  FIELDS(LockChainTileEntity, (CoveredTileEntity), lockChainModel, topPositionOffset, destroySequenceInterval)
};

/// Its pieces lie under roofs, every one of which counts for the goal.
class RoofTileEntity : public CoveredTileEntity {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Roof Tile Entity.template";

  int Layers() const override { return roofCount; }
  void SetRoofCount(int count) { roofCount = count; }

  void InitializeObjective() override;
  void Impact(HexColor color) override;
  /// Also has the board judged, since any roof may be the last that the goal needs.
  Tween RemoveAllStack() override;
  std::string TutorialKey() const override { return "TUT_ROOF_TILE"; }
  std::shared_ptr<Tile::Saved> ToSaved() const override;
  void Load(const Tile::Saved& saved) override;

 private:
  Ref<Node> roofModelTemplate;
  Ref<Node> impactVfxTemplate;

  /// Lowest first.
  std::vector<Ref<Node>> roofModelList;
  int roofCount = 0;

  FIELDS(RoofTileEntity, (CoveredTileEntity), roofModelTemplate, impactVfxTemplate)
};

/// Boarded up. Pieces that lie on the planks still pour.
class WoodTileEntity : public CoveredTileEntity, public ITweenDestroy {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Wood Tile Entity.template";

  int Layers() const override { return woodCount; }
  void SetWoodCount(int count) { woodCount = count; }
  bool Swappable() const override { return true; }

  void InitializeObjective() override;
  void Impact(HexColor color) override;
  Tween GetDestroyTween() override { return BreakAndRemove(destroySequenceInterval); }
  std::string TutorialKey() const override { return "TUT_WOOD_TILE"; }
  std::shared_ptr<Tile::Saved> ToSaved() const override;
  void Load(const Tile::Saved& saved) override;

 private:
  /// Past a few planks a pile no longer shows how many it holds, so a count rides on top of it.
  void ShowPlankCount();

  Ref<WoodModel> template_;
  float destroySequenceInterval = 0.3f;
  Ref<Node> plankCountHolder;
  Ref<Text> plankCount;

  /// Lowest first.
  std::vector<Ref<WoodModel>> woodList;
  int woodCount = 0;

  FIELDS(WoodTileEntity, (CoveredTileEntity), template_, destroySequenceInterval, plankCountHolder, plankCount)
};

}  // namespace zantrix
