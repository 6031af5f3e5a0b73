#include "player/game_data.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace zantrix {

std::string PlayerProfile::RandomName() {
  return fmt::format("Player{}", engine::Random::Cosmetic().Range(100'000, 1'000'000));
}

}  // namespace zantrix
