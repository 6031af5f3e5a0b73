/*
 * Deals tray stacks. Make draws a number of groups for the score, then lets Color pick each group
 * in the light of the one below it. Validate must run after rangeByPoint changes, because GetRange
 * reads the sorted copy.
 */
#include "board/data/spawn.h"

#include <algorithm>

#include "engine/core/random.h"

namespace zantrix {

HexColors Spawn::Make(int score) {
  HexColors stack;
  Group group;
  for (int groups = Random(GetRange(score)); groups > 0; --groups) {
    group = Color(group.color, score);
    stack.insert(stack.end(), group.count, group.color);
  }
  return stack;
}

void Spawn::Validate() {
  rangeByPointAscending.assign(rangeByPoint.begin(), rangeByPoint.end());
  std::ranges::sort(rangeByPointAscending, {}, [](const auto& entry) { return entry.first; });
}

Range<int> Spawn::GetRange(int score) const {
  for (const auto& [threshold, range] : rangeByPointAscending) {
    // With thresholds 100 and 500, a score of 100 takes the first range, 101 the second and 501
    // the default.
    if (threshold >= score) return range;
  }
  return defaultRange;
}

Spawn::Group Spawn::Color(HexColor previous, int score) const {
  std::vector<std::pair<HexColor, const HexDetail*>> candidates;
  float total = 0;
  for (const auto& [color, detail] : colors) {
    if (color == previous || detail->point > score || detail->ratio <= 0) continue;
    candidates.emplace_back(color, detail.get());
    total += detail->ratio;
  }
  float draw = engine::Random::Dealing().Value() * total;
  // With weights 1 and 3, a draw of 2.5 passes the first colour, drops to 1.5 and lands on the
  // second.
  for (const auto& [color, detail] : candidates) {
    // Rounding can leave the draw a hair beyond the last weight.
    if (draw < detail->ratio || color == candidates.back().first) return {color, Random(detail->range)};
    draw -= detail->ratio;
  }
  return {};
}

int Spawn::Random(Range<int> range) {
  const int least = std::max(range.min, 1);
  return engine::Random::Dealing().Range(least, std::max(least, range.max) + 1);
}

}  // namespace zantrix
