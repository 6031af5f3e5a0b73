#pragma once

#include <map>

#include "board/cells/tile_entity.h"
#include "engine/render/sprite.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine

namespace zantrix {

class VibrateEffect;

/// What the cells that begin locked have in common: the locked look and the show of opening.
class LockedTileEntity : public TileEntity, public ILockableTile {
 public:
  bool Available() const override { return TileEntity::Available() && IsOpen(); }
  const TileState& Lock() const { return lock; }

 protected:
  /// Lets `growing` swell while `fading` vanish, lights the cell, runs `onLit`, and after `openDelay` runs `onOpen`.
  Tween Unveil(Node& growing, std::initializer_list<Graphic*> fading, Callback onLit, float openDelay, Callback onOpen);

 private:
  TileState lock;
  Audio unlockAudio;

  FIELDS(LockedTileEntity, (TileEntity), lock, unlockAudio)
};

/// Opens for a rewarded video.
class AdTileEntity : public LockedTileEntity {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Ad Tile Entity.template";

  bool IsOpen() const override { return open || isOpening; }
  void SetIsOpen(bool value);
  /// Offers the video.
  void Unlock();

  std::shared_ptr<Tile::Saved> ToSaved() const override;
  void Load(const Tile::Saved& saved) override;

 private:
  Tween UnlockEffect();

  Ref<Node> lockObject;
  Ref<Graphic> lockIconUp;
  Ref<Graphic> lockIconLow;

  bool open = false;
  bool isOpening = false;

  FIELDS(AdTileEntity, (LockedTileEntity), lockObject, lockIconUp, lockIconLow)
};

/// A cell whose lock shows a number, and that watches every clear on the board.
class NumberedTileEntity : public LockedTileEntity {
 public:
  bool IsOpen() const override { return isOpen; }
  /// It has earned its opening, the show of which is yet to end.
  bool IsOpening() const { return unlocking && !isOpen; }

 protected:
  virtual void OnClear(HexColor color, int amount) = 0;
  void ShowNumber(int number);
  /// Opens or locks the cell without any show.
  void SetIsOpen(bool value);
  Tween UnlockEffect();

  Ref<Text> text;
  Ref<Image> lockIcon;
  int point = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { OnCompleteEat.Unsubscribe(this); }

  Ref<VibrateEffect> vibrateEffect;
  bool isOpen = false;
  bool unlocking = false;

  FIELDS(NumberedTileEntity, (LockedTileEntity), text, lockIcon, vibrateEffect)
};

/// Opens when enough pieces of its colour have been cleared.
class ColorTileEntity : public NumberedTileEntity {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Color Tile Entity.template";

  void SetPoint(int value);
  void SetHexColor(HexColor value);

  std::shared_ptr<Tile::Saved> ToSaved() const override;
  void Load(const Tile::Saved& saved) override;

 private:
  void OnClear(HexColor color, int amount) override;
  void UpdateState();

  std::map<HexColor, Sprite> icons;

  HexColor hexColor = HexColor::NONE;
  int claimed = 0;
  /// Trails `claimed` while the number counts down.
  int displayClaimed = 0;
  Tween countdown;

  FIELDS(ColorTileEntity, (NumberedTileEntity), icons)
};

/// Opens at a score. It saves nothing, since its state follows from the score.
class PointTileEntity : public NumberedTileEntity {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Point Tile Entity.template";

  using TileEntity::Set;
  void Set(int value);
  /// Begins to open if the score has been reached.
  void Check();

 private:
  void OnClear(HexColor /*color*/, int /*amount*/) override { Check(); }
  bool ScoreReached() const;

  FIELDS(PointTileEntity, (NumberedTileEntity))
};

}  // namespace zantrix
