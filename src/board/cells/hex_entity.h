#pragma once

#include "board/data/hex_color.h"
#include "framework/prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace zantrix {

/// One piece of a stack.
class HexEntity : public Component {
 public:
  /// What the rules compare.
  HexColor GetHexColor() const { return hexColor; }
  /// Also gives the piece that colour's look.
  void SetHexColor(HexColor value);
  bool Equals(const HexEntity* other) const { return other && other->hexColor == hexColor; }

  /// The colour that it is drawn in. All pieces of one colour share a material.
  Color GetColor() const;
  void SetColor(Color color);

  /// Returns the piece to the scene's pool; without one, destroys it.
  void Recycle();

 private:
  HexColor hexColor = HexColor::NONE;
  Ref<MeshRenderer> meshRenderer;

  FIELDS(HexEntity, (Component), hexColor, meshRenderer)
};

/// The pieces of a stack, bottom first.
using Pieces = std::vector<Ref<HexEntity>>;

HexColors ColorsOf(const Pieces& pieces);
/// How many pieces from the top down have the top one's colour.
int TopRunOf(const Pieces& pieces);

}  // namespace zantrix
