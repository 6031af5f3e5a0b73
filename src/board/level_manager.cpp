#include "board/level_manager.h"

#include <charconv>

#include "board/build/builder.h"
#include "board/data/validation.h"
#include "board/sources/level_cache_supervisor.h"
#include "board/sources/level_sources.h"
#include "board/view/game_view_manager.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "engine/reflect/binary.h"
#include "framework/widgets/block_ui.h"
#include "level/ads/ads_manager.h"
#include "level/score/target_bar.h"
#include "meta/gifts/gift.h"
#include "player/user_data_manager.h"
#include "sdk/analytics/firebase.h"
#include "sdk/analytics/statforge.h"
#include "sdk/config/game_configs.h"
#include "sdk/core/player_info.h"

namespace zantrix {
namespace {

constexpr auto kLostLevelNews = "Your level in progress was damaged";

void LogLevelStart(int level) {
  Log::Info("Level {} is loaded.", level);
  const std::string number = std::to_string(level);
  try {
    varnok::VarnokFirebase::Service().LogEvent("level_start", {{"level", number}});
    Statforge::FunnelLog(level, "lv_funnel_start_v2", "play_lv_" + (level == 1 ? "tut" : number), level - 1);
  } catch (const std::exception& error) {
    Log::Warning("The start of level {} was not logged: {}", level, error.what());
  }
}

/// Would pour or clear if it were looked at: a level left mid-way through a run is saved so.
bool Unsettled(const TileEntity& cell) {
  if (cell.Empty() || !cell.Swappable()) return false;
  return cell.IsEat() || std::ranges::any_of(cell.TileLinks(), [&cell](const Ref<TileEntity>& neighbour) {
           return neighbour->Swappable() && !neighbour->Empty() && neighbour->Peek()->Equals(cell.Peek());
         });
}

}  // namespace

void LevelManager::OnCreate() {
  // A level in progress is not carried over to other level data, nor to another version of the game.
  levelPrefix = fmt::format("key_config_{}_app_{}_level_", VarnokConfig::Instance<LevelConfig>().levelVersion,
                            Device::AppVersion());
  SerializedSingleton::OnCreate();
}

void LevelManager::OnPause(bool paused) {
  // The engine folds the journal once every component has heard of the pause.
  if (paused) SaveAtRest();
}

void LevelManager::SaveAtRest() {
  if (!resolver || !resolver->Running()) Save();
}

void LevelManager::LoadLevel(int levelIndex) {
  // The journal of the saves is folded into their file while the player waits for the level, rather than in a frame
  // of play.
  KeyValueStore::FoldJournal();
  currentLevelIndex = std::max(levelIndex, 1);
  Unload();
  const std::optional<Level::Saved> saved = ReadSaved();
  const std::shared_ptr<Level> level = Service<ILevelAsset>::Impl().Load(currentLevelIndex);
  stopCheckQueue = false;
  // A full board is left only by a drop whose run and judgement a kill cut short, since a judged loss is no level in
  // progress: it is taken up and judged again, rather than given afresh.
  const bool takenUp = saved && CanTakeUp(*level, *saved);
  LoadLevel(level, takenUp ? &*saved : nullptr, takenUp ? SavedLanding() : std::nullopt);
  if (takenUp) {
    if (!CanRestore(*level, *saved)) JudgeAgain();
    // Until it settles, the board is as old as its save.
    if (resolver->Running()) takenUpFrom = SavedMoment();
  }
  // The tray just dealt is kept, so that a game killed before the first move deals nothing anew. A board taken up in
  // the midst of its run stays saved as it was, to be run again whole.
  SaveAtRest();
  LogLevelStart(currentLevelIndex);
}

void LevelManager::LoadLevel(std::shared_ptr<Level> level, const Level::Saved* saved, std::optional<int> landed) {
  Unload();
  currentLevel = level;
  totalHexRequired = level->totalHexRequired;
  levelRequirementManager = LevelRequirementManager(level->requirements);
  if (saved) levelRequirementManager.Load(saved->requirementSaved);
  MessageBus::Broadcast(LevelSignal{.score = saved ? saved->totalHexClaimed : 0, .bound = level->map->Bound});

  boardEntity = BuildBoard(*level, saved, hexTemplate);
  boardEntity->GetNode().SetPosition(levelPosition);
  resolver = boardEntity->GetNode().Add<BoardResolver>();
  resolver->SetFlipAudio(flipAudio);
  resolver->SetOnSettled({this, [this] { Settled(); }});
  spawnerEntity = spawnerCreator->Create();
  spawnerEntity->SetSpawn(level->spawn);
  gameViewManager->Initialize(*boardEntity, *spawnerEntity);
  level->Initialize(saved != nullptr);
  FillTray(saved);
  if (saved) {
    // Which cell runs first decides where the pours end: a drop's run begins at the cell that it landed on.
    const auto& cells = boardEntity->TileEntities();
    const bool fromLanding = landed && *landed >= 0 && *landed < std::ssize(cells) && Unsettled(*cells[*landed]);
    if (fromLanding) QueueCheck(*cells[*landed]);
    for (const auto& cell : cells) {
      if (Unsettled(*cell) && !(fromLanding && cell->TileIndex() == *landed)) QueueCheck(*cell);
    }
  }
  if (const Ref<AdsManager> ads = AdsManager::Instance()) ads->InitAdsBreak();
}

std::optional<int> LevelManager::SavedLanding() const {
  const std::string text = Preferences::GetString(LandedKey());
  int cell = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cell);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return cell;
}

std::optional<Calendar::Instant> LevelManager::SavedMoment() const {
  const std::string text = Preferences::GetString(MomentKey());
  std::int64_t milliseconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // A moment from before the game was installed, or yet to come, is damage, or a clock that was set wrong: the board
  // is as old as now, rather than dating a loss years back or ahead.
  const Calendar::Instant saved{std::chrono::milliseconds(milliseconds)};
  const Calendar::Instant installed{std::chrono::milliseconds(varnok::VPlayerInfoRepo::FirstLogInMillis())};
  if (saved < installed || saved > Calendar::Now()) return std::nullopt;
  return saved;
}

void LevelManager::JudgeAgain() {
  // A run that finds nothing to pour settles at once, and the judges hear of the board as after any drop.
  const auto& cells = boardEntity->TileEntities();
  const auto held = std::ranges::find_if(cells, [](const auto& cell) { return !cell->Empty() && cell->Swappable(); });
  if (held != cells.end()) QueueCheck(**held);
}

void LevelManager::Unload() {
  if (const auto blocker = BlockUIInGame::Instance(); blocker && resolver) blocker->Unlock(*resolver);
  if (boardEntity) boardEntity->GetNode().DestroyNow();
  if (spawnerEntity) spawnerEntity->GetNode().DestroyNow();
  levelRequirementManager.Dispose();
  // Earned by a board that is no longer saved, and so not earned.
  owedCoins = 0;
  takenUpFrom.reset();
}

void LevelManager::FillTray(const Level::Saved* saved) {
  if (saved && !std::ranges::all_of(saved->spawned, &HexColors::empty)) {
    spawnerEntity->Execute(saved->spawned);
  } else {
    spawnerEntity->Execute();
  }
}

std::optional<Level::Saved> LevelManager::ReadSaved() const {
  // Whatever of the level in progress cannot be read is told of, and is gone in the same commit as the news is kept, so
  // that it is told of once, even if the game is killed before the level is next saved.
  const auto lost = [this](std::string_view why, const std::function<void()>& forget) {
    Log::Error("The saved level {} cannot be read ({}): it begins afresh", currentLevelIndex, why);
    KeyValueStore::Together([&] {
      UserDataManager::Instance().TellOfLoss(kLostLevelNews);
      forget();
    });
    return std::nullopt;
  };
  // Whether the board is in progress is not known, and a lost board taken up would be lost again.
  if (LevelCacheSupervisor::FlagDamaged())
    return lost("its flag is no number", [] { LevelCacheSupervisor::SetHasSave(false); });
  // A board left by a level that has ended since, lost and paid for or left, is no level in progress.
  if (!LevelCacheSupervisor::HasSave() || !Preferences::Has(SaveKey())) return std::nullopt;
  const auto forgetBoard = [this] { Preferences::Delete(SaveKey()); };
  const std::optional<Preferences::Bytes> bytes = Preferences::GetBytes(SaveKey());
  if (!bytes) return lost("it holds no bytes", forgetBoard);
  try {
    return engine::FromBinary<std::optional<Level::Saved>>(*bytes);
  } catch (const DataError& error) {
    return lost(error.what(), forgetBoard);
  }
}

void LevelManager::Save(const TileEntity* landed) {
  if (!boardEntity || stopCheckQueue) return;
  AsOneWithOwed([this, landed] {
    for (const auto& cell : boardEntity->TileEntities()) cell->FinishImpact();
    Level::Saved saved = boardEntity->ToSaved();
    saved.spawned = spawnerEntity->Colors();
    saved.totalHexClaimed = TargetBar::CurrentScore();
    saved.requirementSaved = levelRequirementManager.ToSaved();
    PayOwed();
    // The same board saved twice in one action, by the move and by its judge, is written once.
    if (std::vector<std::uint8_t> bytes = engine::ToBinary(saved); Preferences::GetBytes(SaveKey()) != bytes) {
      KeyValueStore::Together([&] {
        Preferences::SetBytes(SaveKey(), std::move(bytes));
        Preferences::SetString(MomentKey(), std::to_string(BoardMoment().time_since_epoch().count()));
        if (landed) {
          Preferences::SetString(LandedKey(), std::to_string(landed->TileIndex()));
        } else {
          Preferences::Delete(LandedKey());
        }
      });
    }
    // Flagged after the board is written, so that a game killed in between never takes up an older board.
    if (!LevelCacheSupervisor::HasSave()) LevelCacheSupervisor::SetHasSave(true);
  });
}

void LevelManager::Settled() {
  AsOneWithOwed([this] {
    PayOwed();
    MessageBus::Broadcast(BoardSignal{});
    // A phone may kill the game without a pause first: every settled move is kept as it is made, and a lost board as
    // it ended. A won one is saved no more.
    Save();
  });
  takenUpFrom.reset();
}

void LevelManager::AsOneWithOwed(const std::function<void()>& save) {
  // The board alone is one write. Coins, or the flag with it, make it one save with the record, which is then sent to
  // the server: not at every move for nothing.
  if (owedCoins > 0 || !LevelCacheSupervisor::HasSave()) return UserDataManager::Instance().SaveAsOne(save);
  save();
}

void LevelManager::PayOwed() {
  // The counters show these coins as each one lands.
  if (const int coins = std::exchange(owedCoins, 0); coins > 0) CoinGift(coins).ClaimGift("portal_tile");
}

void LevelManager::Clear() {
  // A level that is over is saved no more: a pause on the way out, to home or to the next level, would otherwise mark
  // its board as a level in progress again.
  stopCheckQueue = true;
  levelRequirementManager.Dispose();
  LevelCacheSupervisor::SetHasSave(false);
  Preferences::Delete(SaveKey());
  Preferences::Delete(MomentKey());
  Preferences::Delete(LandedKey());
}

void LevelManager::QueueCheck(TileEntity& tileEntity) {
  if (!stopCheckQueue) resolver->QueueCheck(tileEntity);
}

}  // namespace zantrix
