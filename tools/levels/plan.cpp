/*
 * Turns the plan into a brief for each level that is not hand-made. The stage sets the general
 * difficulty, the beat within the wave varies it, and rotas spread kinds and shapes over the
 * levels. Levels must be added in ascending order, because the rotas and the comparison with
 * neighbouring silhouettes look back at earlier choices.
 */
#include "levels/plan.h"

#include <algorithm>

#include "board/sources/level_sources.h"
#include "engine/core/random.h"
#include "levels/project_files.h"

namespace zantrix::levels {
namespace {

constexpr float kHighestWinRate = 0.97f;
/// Of a board's cells, at most this share are special.
constexpr float kMostSpecial = 0.55f;
constexpr int kCellsPerKind = 2;
constexpr float kShareWithAdCells = 0.3f;

/// Takes turns among things, roughly: the longer one has waited, the likelier it is next.
template <class T>
class Rota {
 public:
  // `candidates` must not be empty. At level 20, something last used at 18 bids 2 to 6 and loses
  // to something last used at 10, which bids 10 to 30. What was never used counts as used at level
  // 0.
  T Next(const std::vector<T>& candidates, int now, RandomStream& chance) {
    std::vector<std::pair<float, T>> bids;
    for (const T& candidate : candidates)
      bids.emplace_back((now - lastTurn[candidate]) * chance.Range(1.f, 3.f), candidate);
    const T next = std::ranges::max(bids, {}, &std::pair<float, T>::first).second;
    lastTurn[next] = now;
    return next;
  }

 private:
  std::map<T, int> lastTurn;
};

/// Writes the briefs in order, since each depends on what came before.
class Scheduler {
 public:
  explicit Scheduler(const Plan& plan) : plan(plan) {}

  void Add(int number) {
    // Finds the last stage that starts at or before this level. The stages must be sorted, and the
    // first must start early enough.
    const auto later = std::ranges::upper_bound(plan.stages, number, {}, &Plan::Stage::from);
    const Plan::Stage& stage = *std::prev(later);
    const Plan::Beat& beat = plan.wave[(number - 1) % plan.wave.size()];
    Brief brief{.number = number,
                .kinds = ChooseKinds(number, stage),
                .plainCells = Draw(beat.plainCells),
                .mostLayers = stage.layers,
                .colors = {plan.colors.begin(), plan.colors.begin() + stage.colors.y},
                .deals = plan.deals,
                .target = static_cast<int>(stage.target * beat.length),
                .winRate = std::min(stage.winRate + beat.winRate, kHighestWinRate)};
    // Keeps the deals whose colours, early and late together, suit the stage. The upper bound also
    // keeps them within the brief's colours.
    std::erase_if(brief.deals, [&](const Deal& deal) {
      const int colors = deal.colors + deal.lateColors;
      return colors < stage.colors.x || colors > stage.colors.y;
    });
    brief.shape = ChooseShape(brief, stage);
    briefs[number] = brief;
  }

  std::map<int, Brief> briefs;

 private:
  int Draw(IVec2 range) { return chance.Range(range.x, range.y + 1); }

  std::vector<Kind> ChooseKinds(int number, const Plan::Stage& stage) {
    std::vector<Kind> known;
    for (const auto& [kind, arrival] : plan.arrivals) {
      // A kind is free for use only after the level in which it arrives, which is hand-made.
      if (arrival < number) known.push_back(kind);
    }
    std::vector<Kind> kinds;
    // Video cells are drawn by chance, outside the rota and on top of the stage's number of kinds.
    // They leave `known` either way.
    if (std::erase(known, Kind::ad) && chance.Value() < kShareWithAdCells) kinds.push_back(Kind::ad);
    for (int left = Draw(stage.kinds); left > 0 && !known.empty(); --left) {
      // Removing what was chosen keeps a kind from coming twice in one level.
      std::erase(known, kinds.emplace_back(kindRota.Next(known, number, chance)));
    }
    return kinds;
  }

  const Shape* ChooseShape(const Brief& brief, const Plan::Stage& stage) {
    const int kinds = static_cast<int>(brief.kinds.size());
    // Only covers and locks can fill a large board: portals and video cells come in ones and twos.
    const int fillers = std::ranges::count_if(brief.kinds, [](Kind kind) { return IsCover(kind) || IsLock(kind); });
    const int least = std::max(
        {stage.cells.x, brief.plainCells + kinds - kCellsPerKind, kFreeCellsAtStart + 2 + kinds * kCellsPerKind});
    // With 14 plain cells, two fillers allow 31 cells in all; one filler among two kinds allows
    // 21.
    const int most =
        fillers > 1 ? brief.plainCells / (1 - kMostSpecial) : brief.plainCells * (1 + fillers * 0.4f) + kinds;
    const Silhouette neighbours[] = {SilhouetteAt(brief.number - 1), SilhouetteAt(brief.number + 1)};
    std::vector<const Shape*> fitting;
    for (const Shape& shape : Shape::Library()) {
      // The upper limit is at least two above the lower one, even where that exceeds the stage's
      // range, so the choice never narrows to a single size.
      if (shape.Size() < least || shape.Size() > std::clamp(most, least + 2, std::max(stage.cells.y, least + 2)))
        continue;
      if (std::ranges::count(neighbours, SilhouetteOf(shape.GetMap())) == 0) fitting.push_back(&shape);
    }
    // The rota cannot choose from nothing, so this has to come first.
    if (fitting.empty()) throw DataError(fmt::format("no shape fits level {}", brief.number));
    return shapeRota.Next(fitting, brief.number, chance);
  }

  /// Empty while it is undecided.
  Silhouette SilhouetteAt(int number) const {
    if (plan.IsHandMade(number)) return SilhouetteOf(*LoadLevelAssetFromAddress().Load(number)->map);
    return briefs.contains(number) ? SilhouetteOf(briefs.at(number).shape->GetMap()) : Silhouette();
  }

  const Plan& plan;
  RandomStream chance;
  Rota<Kind> kindRota;
  Rota<const Shape*> shapeRota;
};

}  // namespace

Plan Plan::Read() { return ReadToolData<Plan>("plan.yaml"); }

bool Plan::IsHandMade(int number) const {
  return number <= handMadeUpTo ||
         std::ranges::any_of(arrivals, [&](const auto& arrival) { return arrival.second == number; });
}

// Hand-made levels get no entry, and callers have to check for that.
std::map<int, Brief> Plan::Briefs() const {
  Scheduler scheduler(*this);
  for (int number = 1; number <= levels; ++number) {
    if (!IsHandMade(number)) scheduler.Add(number);
  }
  // A member is not moved on return by itself; without this the map would be copied.
  return std::move(scheduler.briefs);
}

}  // namespace zantrix::levels
