#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/audio/sound.h"
#include "framework/prelude.h"
#include "meta/gifts/gift.h"

namespace zantrix {

/// One slice of the wheel.
struct WheelPiece {
  std::string Amount() const { return gift ? gift->ToText() : ""; }

  Sprite icon;
  std::shared_ptr<IGift> gift;
  /// Relative to the other slices; 0 is never.
  float chance = 100;

  FIELDS(WheelPiece, (), icon, gift, chance)
};

/// A wheel of authored slices. A spin draws its slice first, and then turns so as to stop with that one at the top.
class PickerWheel : public Component {
 public:
  static constexpr int PiecesMin = 2;
  static constexpr int PiecesMax = 12;

  /// Raised with the drawn slice, before the wheel moves.
  Event<const WheelPiece&> OnSpinStart;
  Event<const WheelPiece&> OnSpinEnd;

  /// Does nothing while a spin is running.
  void Spin();
  bool IsSpinning() const { return isSpinning; }

  /// Draws a slice by the chances; slice 0 when none has any.
  int GetRandomPieceIndex() const;

 private:
  void OnStart() override;

  int PieceCount() const { return static_cast<int>(wheelPieces.size()); }
  float PieceAngle() const { return 360.0f / static_cast<float>(PieceCount()); }
  float AccumulatedWeight() const;
  Vec2 PieceSize() const;
  void DrawPiece(int index);
  void TurnTo(float degrees);
  void Tick();

  Ref<Node> lineTemplate;
  Ref<Node> linesParent;
  Ref<Node> pickerWheelTransform;
  Ref<Node> wheelCircle;
  /// Stands at the centre. Its first child holds the slice's image and text.
  Ref<Node> wheelPieceTemplate;
  Ref<Node> wheelPiecesParent;
  /// Is flicked by each slice that passes; optional.
  Ref<Node> pointer;
  Audio tickAudio;
  /// In seconds, each of which adds two full turns.
  int spinDuration = 8;
  float wheelSize = 1;
  /// Clockwise from the top.
  std::vector<WheelPiece> wheelPieces;

  bool isSpinning = false;
  /// The disc's angle about z, not wrapped during a spin.
  float angle = 0;

  FIELDS(PickerWheel, (Component), lineTemplate, linesParent, pickerWheelTransform, wheelCircle, wheelPieceTemplate,
         wheelPiecesParent, pointer, tickAudio, spinDuration, wheelSize, wheelPieces)
};

}  // namespace zantrix
