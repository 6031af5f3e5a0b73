#pragma once

#include "board/cells/hex_entity.h"
#include "engine/tween/tween.h"
#include "framework/audio/sound.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace zantrix {

/// One slot of the tray. It is what the player drags: its pieces are its children.
class BoundingBox : public Component {
 public:
  const Pieces& Entities() const { return entities; }
  /// Stacks the pieces on the slot. Those that it held are the caller's to look after.
  void SetEntities(Pieces pieces);
  bool Empty() const { return entities.empty(); }
  int TopColorCount() const { return TopRunOf(entities); }
  /// In the world; the slot's own position when it is empty.
  Vec3 TopStackPosition() const;
  /// Transparent when it is empty.
  Color TopColor() const;

  /// Whether it can be picked up.
  bool Pickable() const;
  void SetPickable(bool value);

  /// Its home in the tray.
  Vec3 OriginLocalPosition() const { return originLocalPosition; }
  void SetOriginLocalPosition(Vec3 position);
  /// Flies home, out of reach meanwhile and pickable afterwards if `enable`.
  Tween Revert(bool enable);
  const Audio& DropAudio() const { return dropAudio; }

  void UpdateTopTileCount(Vec3 position, int count);
  Tween ShowTopCountLabel();
  Tween HideTopCountLabel();
  void HideTopCountImmediate();

 private:
  Ref<Collider> collider;
  Ref<Node> labelCanvas;
  Ref<Text> topTileCount;
  /// Shown while there are pieces.
  Ref<Node> shadow;
  Audio dropAudio;
  Audio returnAudio;

  Pieces entities;
  Vec3 originLocalPosition;

  FIELDS(BoundingBox, (Component), collider, labelCanvas, topTileCount, shadow, dropAudio, returnAudio)
};

/// Marks the holder of a slot's count.
class BoundingBoxCanvas : public Component {
  FIELDS(BoundingBoxCanvas, (Component))
};

}  // namespace zantrix
