/*
 * Loads the authored look and caches one material per colour; the default setting builds the piece
 * materials up front and rejects repeated colours.
 */
#include "board/view/game_settings.h"

#include <set>

#include "engine/assets/assets.h"

namespace zantrix {

const GameSettings& GameSettings::LoadDefault() { return Assets::Data<GameSettings>("GameSettings"); }

const SharedMaterial& MaterialCache::Get(const Material& pattern, Color color) {
  // The key is the colour alone, so a cache must serve a single pattern: a second one would get
  // the first one's material.
  SharedMaterial& material = materials[color];
  if (!material) material = pattern.WithColor(color);
  return material;
}

std::unique_ptr<IGameSetting> IGameSetting::MakeDefault() { return std::make_unique<DefaultGameSetting>(); }

DefaultGameSetting::DefaultGameSetting() : gameSettings(GameSettings::LoadDefault()) {
  std::set<Color> seen;
  for (const auto& [hexColor, color] : gameSettings.colorMap) {
    if (!seen.insert(color).second) throw DataError("two piece colours are both " + color.ToText());
    hexMaterials.Get(gameSettings.hexMaterial, color);
  }
}

}  // namespace zantrix
