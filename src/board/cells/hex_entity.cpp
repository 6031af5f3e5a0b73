/*
 * Keeps the colour that the rules compare apart from the one that is drawn: `SetHexColor` changes
 * both, `SetColor` only the look.
 */
#include "board/cells/hex_entity.h"

#include "board/view/game_settings.h"
#include "engine/render/mesh_renderer.h"
#include "framework/pool.h"

namespace zantrix {

void HexEntity::SetHexColor(HexColor value) {
  hexColor = value;
  SetColor(DisplayColorOf(value));
}

Color HexEntity::GetColor() const { return meshRenderer->GetMaterial()->color; }

void HexEntity::SetColor(Color color) {
  meshRenderer->SetMaterial(Service<IGameSetting>::Impl().GetHexMaterial(color));
}

void HexEntity::Recycle() {
  if (const auto pool = PoolManagerInGame<HexEntity>::Instance()) {
    pool->Release(this);
  } else {
    GetNode().Destroy();
  }
}

HexColors ColorsOf(const Pieces& pieces) {
  HexColors colors;
  for (const auto& piece : pieces) colors.push_back(piece->GetHexColor());
  return colors;
}

int TopRunOf(const Pieces& pieces) {
  // Searching from the top makes the distance the length of the run: A, B, B gives 2. A stack of
  // one colour gives its full size, and an empty one gives 0 without `back()` being called.
  const auto other =
      std::find_if(pieces.rbegin(), pieces.rend(), [&](const auto& piece) { return !piece->Equals(pieces.back()); });
  return static_cast<int>(other - pieces.rbegin());
}

}  // namespace zantrix
