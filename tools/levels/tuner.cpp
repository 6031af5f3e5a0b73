#include "levels/tuner.h"

#include <algorithm>
#include <cmath>

#include "levels/draft.h"

namespace zantrix::levels {
namespace {

constexpr int kMostDrafts = 8;
constexpr int kMostDealsPerDraft = 3;
constexpr int kScoutingGames = 12;
/// In rungs of the ladder of deals, for the first game. Later steps are shorter.
constexpr float kFirstScoutingStep = 5;
/// A deal gets its games in rounds, for as long as its miss stays below the round's bound.
constexpr int kGamesPerRound = 16;
constexpr float kPromising[] = {0.25f, 0.13f};
constexpr float kGoodEnough = 0.07f;
constexpr float kLenience = 0.015f;
constexpr int kTargetStep = 10;
/// What it costs, in win rate, to double the target, and for a win to take a move more than is comfortable.
constexpr float kCostOfOtherTarget = 0.12f;
constexpr float kCostOfMove = 0.015f;
constexpr int kComfortableMoves = 90;
/// A loss within so many moves is bad luck rather than bad play, and each costs as much as this many games.
constexpr int kSuddenLossMoves = 12;
constexpr float kCostOfSuddenLoss = 2;

/// Tunes one draft. Its games are played to the longest target, and so tell how every shorter one would have gone.
class Trial {
 public:
  Trial(Arena& arena, const Brief& brief, int attempt)
      : arena(arena), brief(brief), draft(brief, attempt), games(brief.deals.size()) {}

  TunedLevel Run() {
    std::optional<TunedLevel> best;
    int rung = Scout();
    for (int tried = 0; tried < kMostDealsPerDraft; ++tried) {
      const TunedLevel level = Try(rung);
      if (!best || level.miss < best->miss) best = level;
      rung += level.winRate > brief.winRate ? 1 : -1;
      const bool untried = rung >= 0 && rung < std::ssize(games) && std::ssize(games[rung]) < kGamesPerRound;
      if (best->miss <= kGoodEnough || std::abs(level.winRate - brief.winRate) < kGoodEnough / 2 || !untried) break;
    }
    return *best;
  }

 private:
  const Game& Play(int rung) {
    const std::string text = draft.Text(brief.deals[rung], brief.target * kLongestTarget);
    return games[rung].emplace_back(arena.Play(brief.number, text, nextSeed++));
  }

  /// Climbs after a win and descends after a loss, by steps that balance at the wanted rate.
  int Scout() {
    const float top = games.size() - 1;
    float height = top * (1 - brief.winRate / 2) - 1;
    for (int i = 0; i < kScoutingGames; ++i) {
      const bool won = Play(std::lround(height)).MovesToWin(brief.target).has_value();
      height = std::clamp(height + (won - brief.winRate) * kFirstScoutingStep / std::sqrt(i + 1.0f), 0.0f, top);
    }
    return std::lround(height);
  }

  TunedLevel Try(int rung) {
    for (std::size_t round = 0;; ++round) {
      while (games[rung].size() < (round + 1) * kGamesPerRound) Play(rung);
      const TunedLevel level = BestTarget(rung);
      if (round == std::size(kPromising) || level.miss > kPromising[round]) return level;
    }
  }

  TunedLevel BestTarget(int rung) const {
    std::vector<TunedLevel> levels;
    const int shortest = kTargetStep * std::ceil(brief.target * kShortestTarget / kTargetStep);
    for (int target = shortest; target <= brief.target * kLongestTarget; target += kTargetStep) {
      levels.push_back(Judge(rung, target));
    }
    return std::ranges::min(levels, {}, &TunedLevel::miss);
  }

  TunedLevel Judge(int rung, int target) const {
    float wins = 0;
    float moves = 0;
    float tiresomeMoves = 0;
    float suddenLosses = 0;
    for (const Game& game : games[rung]) {
      const std::optional<int> taken = game.MovesToWin(target);
      wins += taken.has_value();
      suddenLosses += !taken && std::ssize(game.progress) < kSuddenLossMoves;
      moves += taken.value_or(0);
      tiresomeMoves += std::max(0, taken.value_or(0) - kComfortableMoves);
    }
    TunedLevel level{draft.Text(brief.deals[rung], target), wins / games[rung].size(), moves / std::max(wins, 1.0f)};
    level.miss = std::abs(level.winRate - brief.winRate) +
                 kCostOfOtherTarget * std::abs(std::log2(static_cast<float>(target) / brief.target)) +
                 kCostOfSuddenLoss * suddenLosses / games[rung].size() +
                 kCostOfMove * tiresomeMoves / std::max(wins, 1.0f);
    return level;
  }

  Arena& arena;
  const Brief& brief;
  const Draft draft;
  /// For each deal.
  std::vector<std::vector<Game>> games;
  std::uint64_t nextSeed = kFirstTuningSeed + RandomStream(brief.number).Next() % kFirstTuningSeed;
};

}  // namespace

TunedLevel Tune(Arena& arena, const Brief& brief) {
  TunedLevel best = Trial(arena, brief, 0).Run();
  // It grows less particular with every draft.
  for (int attempt = 1; attempt < kMostDrafts && best.miss > kGoodEnough + attempt * kLenience; ++attempt) {
    best = std::ranges::min(best, Trial(arena, brief, attempt).Run(), {}, &TunedLevel::miss);
  }
  return best;
}

}  // namespace zantrix::levels
