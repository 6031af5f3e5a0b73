/*
 * Converts a level to and from its server form and readies its spawn for play.
 */
#include "board/data/level.h"

namespace zantrix {

std::shared_ptr<Level> Level::FromServer(const Server& server) {
  auto level = std::make_shared<Level>();
  level->name = server.Id;
  level->totalHexRequired = server.TotalHexRequired;
  level->spawn = server.Spawn;
  level->map = server.Map;
  level->saved = server.Saved;
  level->requirements = server.requirements;
  return level;
}

// Needs a map and a spawn, which are copied, while the saved state and the requirements stay
// shared.
Level::Server Level::ToServer() const {
  return {.TotalHexRequired = totalHexRequired,
          .Map = std::make_shared<Map::Server>(Map::Server{*map}),
          .Spawn = std::make_shared<Spawn::Server>(*spawn),
          .Saved = saved,
          .requirements = requirements};
}

void Level::Initialize(bool hasCache) {
  spawn->Validate();
  // A restored level keeps the spawn state it came with.
  if (!hasCache) spawn->Initialize();
}

}  // namespace zantrix
