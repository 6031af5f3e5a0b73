#pragma once

#include <map>

#include "board/data/hex_color.h"
#include "engine/render/material.h"
#include "framework/prelude.h"
#include "framework/service.h"

namespace zantrix {

/// The authored look of pieces and cells.
struct GameSettings {
  static const GameSettings& LoadDefault();

  /// No two piece colours may look the same.
  std::map<HexColor, Color> colorMap;
  Material hexMaterial;
  Material baseMaterial;

  FIELDS(GameSettings, (), colorMap, hexMaterial, baseMaterial)
};

/// One shared material for each colour, made on first request.
class MaterialCache {
 public:
  const SharedMaterial& Get(const Material& pattern, Color color);

 private:
  std::map<Color, SharedMaterial> materials;
};

/// Gives pieces and cells their colours and materials.
class IGameSetting {
 public:
  static std::unique_ptr<IGameSetting> MakeDefault();
  virtual ~IGameSetting() = default;
  /// Throws for a colour that no piece has.
  virtual Color GetHexDisplayColor(HexColor color) = 0;
  virtual SharedMaterial GetHexMaterial(Color color) = 0;
  virtual SharedMaterial GetBaseMaterial(Color color) = 0;
};

/// Serves what `GameSettings` holds.
class DefaultGameSetting : public IGameSetting {
 public:
  DefaultGameSetting();

  Color GetHexDisplayColor(HexColor color) override { return gameSettings.colorMap.at(color); }
  SharedMaterial GetHexMaterial(Color color) override { return hexMaterials.Get(gameSettings.hexMaterial, color); }
  SharedMaterial GetBaseMaterial(Color color) override { return baseMaterials.Get(gameSettings.baseMaterial, color); }

 private:
  const GameSettings& gameSettings;
  MaterialCache hexMaterials;
  MaterialCache baseMaterials;
};

inline Color DisplayColorOf(HexColor color) { return Service<IGameSetting>::Impl().GetHexDisplayColor(color); }

}  // namespace zantrix
