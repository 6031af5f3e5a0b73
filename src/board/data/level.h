#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/data/map.h"
#include "board/data/requirement.h"
#include "board/data/spawn.h"

namespace zantrix {

using Requirements = std::vector<std::shared_ptr<RequirementData>>;
using SavedRequirements = std::vector<std::shared_ptr<RequirementData::Saved>>;

/// All that makes a level. A kind of level derives from it and lists its own fields; docs/levels.md has the file form.
class Level {
 public:
  /// A level in progress, or the state in which a level begins.
  struct Saved {
    /// The name of the level.
    std::string Id;
    int totalHexClaimed = 0;
    /// One for each cell.
    std::vector<std::shared_ptr<Tile::Saved>> tiles;
    /// The tray's slots.
    std::vector<HexColors> spawned;
    /// By cell index, for the cells that hold pieces.
    std::optional<engine::OrderedMap<int, HexColors>> stack;
    SavedRequirements requirementSaved;

    FIELDS(Saved, (), Id, totalHexClaimed, tiles, spawned, stack, requirementSaved)
  };

  /// A level as the server sends it.
  struct Server {
    std::string Id;
    int TotalHexRequired = 0;
    std::shared_ptr<zantrix::Map::Server> Map;
    std::shared_ptr<zantrix::Spawn::Server> Spawn;
    std::shared_ptr<Level::Saved> Saved;
    Requirements requirements;

    FIELDS(Server, (), Id, TotalHexRequired, Map, Spawn, Saved, requirements)
  };

  virtual ~Level() = default;

  /// Shares its parts with `server`, and is named after its `Id`.
  static std::shared_ptr<Level> FromServer(const Server& server);
  /// With an empty `Id`.
  Server ToServer() const;

  /// Runs once the board and the tray stand. `hasCache` says that a level in progress was restored.
  virtual void Initialize(bool hasCache);

  /// The level's identity: a level in progress is restored only under the same name.
  std::string name;
  int totalHexRequired = 0;
  std::shared_ptr<Spawn> spawn;
  std::shared_ptr<Map> map;
  /// May be null.
  std::shared_ptr<Saved> saved;
  Requirements requirements;

  FIELDS(Level, ())
};

}  // namespace zantrix
