#pragma once

#include <memory>
#include <string>

#include "board/cells/hex_entity.h"
#include "board/data/tile.h"
#include "board/geometry/board_helper.h"
#include "engine/tween/tween.h"
#include "framework/adapter_hub.h"
#include "framework/audio/sound.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// A look of a cell's base.
struct TileState {
  Color color;
  FIELDS(TileState, (), color)
};

/// A plain cell of the board with its stack of pieces, and the base of every other kind.
///
/// The stack changes at once, and the tweens that are returned show the change afterwards.
class TileEntity : public Component, public IView {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/TileEntities/Tile Entity.template";
  /// A top run of this length clears.
  static constexpr int kEatThreshold = 10;

  /// A clear starts: the cell, the colour, the height left under the run, the run's length, and how long it will take.
  static inline Event<TileEntity&, HexColor, int, int, float> OnCompleteEat;

  // Place

  int TileIndex() const { return tileIndex; }
  /// The centre, in the board's space.
  Vec3 OriginPosition() const { return originPosition; }
  /// The neighbours, in the order that breaks the ties of a merge.
  const std::vector<Ref<TileEntity>>& TileLinks() const { return tileLinks; }
  void Place(int index, Vec3 origin);
  void SetTileLinks(std::vector<Ref<TileEntity>> links) { tileLinks = std::move(links); }
  /// Whether a world point lies over the cell.
  bool IsInsideOxz(Vec3 point) const;
  /// Where a piece of that height sits, in the board's space.
  Vec3 StackPosition(int stackIndex) const { return BoardHelper::StackPosition(originPosition, stackIndex); }

  // Stack

  const Pieces& HexEntities() const { return hexEntities; }
  HexColors Colors() const { return ColorsOf(hexEntities); }
  int Count() const { return static_cast<int>(hexEntities.size()); }
  bool Empty() const { return hexEntities.empty(); }
  void Push(HexEntity& hexEntity) { hexEntities.emplace_back(hexEntity); }
  /// Both give null for an empty stack.
  Ref<HexEntity> Pop();
  Ref<HexEntity> Peek() const { return Empty() ? nullptr : hexEntities.back(); }
  /// In the world; the cell's own position when it is empty.
  Vec3 TopStackPosition() const;
  int TopColorCount() const { return TopRunOf(hexEntities); }
  /// The number of runs of one colour, not counting a black one on top.
  int ColorCount() const;
  bool IsEat() const { return TopColorCount() >= kEatThreshold; }
  /// Exchanges two stacks, without moving their pieces.
  static void Swap(TileEntity& first, TileEntity& second) { first.hexEntities.swap(second.hexEntities); }
  /// Gathers a cell's pieces under one new node, to carry them by; and hands them back to the board.
  static Node& CreateBound(TileEntity& tileEntity);
  static void DestroyBoundAndResetParent(Node& bound, TileEntity& tileEntity);

  // Rules

  /// A tray stack may be dropped here.
  virtual bool Available() const { return Empty() && !isLock; }
  /// The stack takes part in pours.
  virtual bool Swappable() const { return true; }
  virtual bool ShouldShowCount() const { return true; }
  /// Its pieces are being cleared or removed.
  bool IsLock() const { return isLock; }
  /// Pieces from the tray are still landing.
  bool IsHexPlacing() const { return isHexPlacing; }
  void SetHexPlacing(bool value) { isHexPlacing = value; }

  /// Clears the top run, which scores and strikes the neighbours.
  Tween Eat();
  /// Removes every piece, which does neither.
  virtual Tween RemoveAllStack();
  /// Takes every piece off at once, leaving them in sight for `ShrinkAway`: a level saved in between has lost them.
  std::vector<Ref<HexEntity>> TakeAll();
  /// Shrinks away pieces that `TakeAll` took off this cell.
  Tween ShrinkAway(const std::vector<Ref<HexEntity>>& pieces);
  /// Strikes the neighbours at once for a clear that has yet to reach them, so that a level saved during the clear
  /// keeps the blow.
  void FinishImpact();

  // Looks

  const TileState& Normal() const { return normal; }
  /// Under a dragged stack.
  const TileState& Active() const { return active; }
  void Set(const TileState& state);

  void UpdateTopTileCount();
  /// The count on top of the stack, if the cell shows one.
  const Ref<Text>& CountText() const { return topTileCount; }
  Tween ShowCount();
  void ShowCountImmediate();
  Tween HideCount();
  Tween HideCountImmediate();

  virtual std::shared_ptr<Tile::Saved> ToSaved() const { return std::make_shared<Tile::Saved>(); }
  /// The state of another kind of cell is ignored.
  virtual void Load(const Tile::Saved& /*saved*/) {}
  virtual std::string ToString() const;

 private:
  Tween Shrink(HexEntity& piece);
  void StartEatCallBack(HexColor color, int startStackIndex, int amount, float time);
  void ImpactNeighbours(HexColor color);
  void CompleteEatCallback();

  Ref<MeshRenderer> meshRenderer;
  float outSideRadius = BoardHelper::kRadius;
  TileState active;
  TileState normal;
  /// Shown along with `active`.
  Ref<Node> activeGlow;
  /// Of one piece going, and of a clear beginning.
  Audio eatAudio;
  Audio clearAudio;
  /// Rides on the top of the stack, and holds the count.
  Ref<Node> labelCanvas;
  Ref<Text> topTileCount;

  int tileIndex = 0;
  Vec3 originPosition;
  std::vector<Ref<TileEntity>> tileLinks;
  Pieces hexEntities;
  bool isHexPlacing = false;
  bool isLock = false;
  /// The colour of a clear whose blow on the neighbours is still to come.
  HexColor pendingImpact = HexColor::NONE;

  FIELDS(TileEntity, (Component), meshRenderer, outSideRadius, active, normal, activeGlow, eatAudio, clearAudio,
         labelCanvas, topTileCount)
};

// What the kinds of cell may be besides.

/// Takes no stack until something has opened it.
class ILockableTile {
 public:
  virtual ~ILockableTile() = default;
  virtual bool IsOpen() const = 0;
};

/// Answers to the clears beside it.
class IObjective {
 public:
  virtual ~IObjective() = default;
  /// It still has something to give or to lose.
  virtual bool Alive() const = 0;
  /// Builds its cover, once the board and its stacks stand.
  virtual void InitializeObjective() = 0;
  virtual void Impact(HexColor color) = 0;
};

/// Has a way of its own to go at the end of a level, cover and all.
class ITweenDestroy {
 public:
  virtual ~ITweenDestroy() = default;
  virtual Tween GetDestroyTween() = 0;
};

/// Is explained the first time that the player meets it.
class IRequireTutorial {
 public:
  virtual ~IRequireTutorial() = default;
  /// The preference that says so.
  virtual std::string TutorialKey() const = 0;
};

/// The hammer takes it even when it holds no pieces.
class IHammerDestroyable {
 public:
  virtual ~IHammerDestroyable() = default;
};

}  // namespace zantrix
