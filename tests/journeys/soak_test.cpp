#include <cstdlib>
#include <set>

#include <fmt/ranges.h>

#include "board/level_manager.h"
#include "drive/board.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "drive/lessons.h"
#include "drive/monkey.h"
#include "drive/state.h"
#include "drive/strategy.h"
#include "drive/widgets.h"
#include "engine/core/screen.h"
#include "engine/device/data_folder.h"
#include "engine/device/reachability.h"
#include "engine/device/vendor.h"
#include "engine/reflect/json.h"
#include "engine/render/renderer.h"
#include "engine/ui/hit_test.h"
#include "framework/popups/popup.h"
#include "level/end/revive_controller.h"
#include "level/end/win_lose_manager.h"
#include "level/power_ups/power_up.h"
#include "level/power_ups/power_up_manager.h"
#include "player/constants.h"
#include "player/database.h"
#include "sandbox/ad_cards.h"
#include "sandbox/sandbox_ad_network.h"
#include "sandbox/sandbox_advertising_id.h"
#include "sandbox/sandbox_app_analytics.h"
#include "sandbox/sandbox_attribution.h"
#include "sandbox/sandbox_consent.h"
#include "sandbox/sandbox_sign_in.h"
#include "sandbox/sandbox_store.h"
#include "shop/store/iap_manager.h"
#include "support/fixtures.h"
#include "support/killed_game.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

/// How often each thing was met.
using Tally = std::map<std::string, int>;

constexpr int kGesturesOfAPlayer = 500;
constexpr int kGesturesBetweenPictures = 250;
constexpr float kChanceOfMishap = 0.025f;
constexpr float kChanceOfInspection = 0.015f;
constexpr float kChanceOfRuin = 0.3f;
constexpr int kMostRuinousMoves = 60;
constexpr float kChanceOfFailingSandbox = 0.1f;
/// Ten seconds of frames, so that a kill may come anywhere in what the player does next.
constexpr int kMostFramesBeforeAKill = 600;
constexpr float kSecondsOfRecovery = 2;
/// How much later on the calendar the second start after a cut comes than the first.
constexpr auto kBetweenStarts = 1min;

template <class T>
T OneOf(RandomStream& chance, std::initializer_list<T> choices) {
  return choices.begin()[chance.Range(0, static_cast<int>(choices.size()))];
}

std::vector<std::string> AdvancedRecord(RandomStream& chance) {
  const int level = chance.Range(2, OneOf(chance, {12, 12, 40, BuildConstant::MAX_LEVEL + 5}));
  std::vector<std::string> record = {
      fmt::format("level={}", level),
      fmt::format("coin={}", OneOf(chance, {0, 140, 1000, 50'000})),
      fmt::format("winCount={}", OneOf(chance, {0, 4, 30})),
      fmt::format(R"(heartData={{"heartCount":{}}})", OneOf(chance, {0, 1, 5})),
      fmt::format(R"(playerPiggyBankData={{"storedCoin":{}}})", OneOf(chance, {0, 5000})),
  };
  for (const auto* powerUp : {"hammer", "swap", "refresh"}) {
    record.push_back(fmt::format("{}={}", powerUp, OneOf(chance, {0, 1, 30})));
  }
  for (const auto* powerUp : {"Hammer", "Swap", "Refresh"}) {
    record.push_back(fmt::format("isCompeted{}Tutorial={}", powerUp, level > 12 && chance.Value() < 0.8f));
  }
  return record;
}

std::vector<std::string> AnyConfig(RandomStream& chance) {
  std::vector<std::string> config;
  for (const auto* unusual : {"isShowAdsBreak=true", "adBreakTime=15", "powerupBuyMode=0", "reviveCoin=100",
                              "enableUIPack=true", "enableLoginFb=true", "auto_push_notification=true"}) {
    if (chance.Value() < 0.5f) config.push_back(unusual);
  }
  return config;
}

std::vector<std::string> AnySettings(RandomStream& chance) {
  std::vector<std::string> settings = kNoServer;
  settings.push_back(fmt::format("sandbox.ads={}", OneOf(chance, {"rewarded", "all", "all", "none"})));
  settings.push_back(
      fmt::format("sandbox.store={}", OneOf(chance, {"ready", "ready", "ready", "unavailable", "declines"})));
  settings.push_back(fmt::format("sandbox.consentRequired={}", OneOf(chance, {false, false, true})));
  return settings;
}

void BreakSomeSandboxes(RandomStream& chance) {
  using namespace platform;
  auto& ironSource = Vendor<IIronSource>::Get<SandboxIronSource>();
  auto& max = Vendor<IAppLovinMax>::Get<SandboxMax>();
  auto& consent = Vendor<IConsent>::Get<SandboxConsent>();
  auto& facebook = Vendor<IFacebook>::Get<SandboxFacebook>();
  for (bool* fails : {&ironSource.failsToStart, &ironSource.failsToShow, &max.failsToStart, &max.failsToShow,
                      &consent.failsToUpdate, &consent.failsToShow, &facebook.failsToInitialize, &facebook.failsQueries,
                      &Vendor<IAdvertisingId>::Get<SandboxAdvertisingId>().failing,
                      &Vendor<IAppAnalytics>::Get<SandboxAppAnalytics>().tokenFails,
                      &Vendor<IAttribution>::Get<SandboxAttribution>().failing,
                      &Vendor<IPurchasing>::Get<SandboxStore>().forgetsFinishing}) {
    *fails = chance.Value() < kChanceOfFailingSandbox;
  }
}

/// Thrown from the frame at which the data folder was copied, so that the game is closed at that same frame.
struct CutShort {};

/// What the sandboxes show over the game.
std::set<std::string> Sheets() {
  std::set<std::string> screens;
  if (Scenes::Find<AdCard>()) screens.insert("AdCard");
  if (Scenes::Find<PurchaseSheet>()) screens.insert("PurchaseSheet");
  if (Scenes::Find<ConsentForm>()) screens.insert("ConsentForm");
  if (Scenes::Find<SignInSheet>()) screens.insert("SignInSheet");
  return screens;
}

std::set<std::string> Screens() {
  std::set<std::string> screens = Sheets();
  for (const std::string& popUp : PopUp::ShownNames()) screens.insert(popUp);
  return screens;
}

std::string Situation() {
  std::vector<std::string> tappable;
  for (const Widget& widget : TappableWidgets()) tappable.push_back(widget.node->Path());
  const Ref<Node> middle = HitTest(Screen::Size() / 2.0f);
  return fmt::format("screens: {}\nin the middle: {}\ntappable: {}\nstate: {}", Screens(),
                     middle ? middle->Path() : "nothing", tappable, DumpJson(DescribeState()));
}

/// A patient player, who wants to get from wherever the game is to dropping a stack, and may only tap and wait.
class WayBack {
 public:
  WayBack(Driver& driver, RandomStream& chance) : driver(driver), chance(chance) {}

  void Find() {
    for (int step = 0; step < kMostSteps; ++step) {
      // The game may stand still under a sheet.
      if (Sheets().empty()) driver.Settle();
      try {
        if (TakeStep()) return;
      } catch (const DriveError& error) {
        obstacle = error.what();
      }
      driver.Wait(kPause);
    }
    throw DriveError(fmt::format("there is no way back to the board; the last obstacle: {}", obstacle));
  }

 private:
  static constexpr int kMostSteps = 60;
  static constexpr float kPause = 0.7f;

  /// Returns whether a stack was dropped.
  bool TakeStep() {
    if (Screens().empty() && FollowLesson(driver, false)) return false;
    if (!LevelManager::CurrentBoard() || !Screens().empty() || PowerUpManager::Instance()->Current()) {
      AwaitALife();
      TapOnward();
      return false;
    }
    if (!FindWidget("Pause").value().tappable) throw DriveError("the pause button is covered");
    // A bare board must take a move. Leaving it by the pause menu would hide that it is stuck.
    const std::optional<DropChoice> drop = BestDrop();
    if (!drop) throw DriveError("no move is possible, yet the level goes on");
    Drop(driver, drop->slot, drop->cell);
    return true;
  }

  void AwaitALife() {
    const HeartData& lives = Database::HeartData();
    if (lives.heartCount == 0)
      Calendar::Skip(std::max<TimeSpan>(lives.targetRecoveryTime.ToDateTime() - Calendar::Now(), 1s));
  }

  void TapOnward() {
    static const std::set<std::string> kOnward = {"Close", "Cancel", "Play", "Next", "Retry", "HomeTab", "Close ad"};
    std::vector<Widget> widgets = TappableWidgets();
    if (widgets.empty()) return TapAt(driver, Screen::Size() / 2.0f);
    chance.Shuffle(widgets);
    // What has not helped twice is no better than anything else.
    const Widget& best = *std::ranges::min_element(widgets, {}, [&](const Widget& widget) {
      return taps[widget.node->Path()] - (kOnward.contains(widget.node->Name()) ? 2 : 0);
    });
    ++taps[best.node->Path()];
    TapAt(driver, best.rect.Center());
  }

  Driver& driver;
  RandomStream& chance;
  Tally taps;
  std::string obstacle = "none";
};

/// One player's time with the game, on one device, from one record on.
class Ordeal {
 public:
  Ordeal(std::uint64_t seed, Tally& tally) : chance(seed), tally(tally), driver(Options(seed)), monkey(driver) {}

  /// Throws at the first thing that is wrong.
  void Run(int gestures) {
    for (int i = 1; i <= gestures; ++i) {
      try {
        try {
          monkey.MakeGestures(1);
          ++tally["gestures"];
          Observe();
          if (i % kGesturesBetweenPictures == 0) Renderer::DrawOffscreen();
          if (chance.Value() < kChanceOfMishap) Mishap();
          if (chance.Value() < kChanceOfInspection || i == gestures) Inspect();
        } catch (const Killed&) {
          // A cut still to come would land in the checks.
          driver.Options().afterFrame = nullptr;
          ++tally["kills"];
          RequireTheSameAfterAnotherKill();
        } catch (const CutShort&) {
          ++tally["kills against closes"];
          try {
            RequireAKillToHoldWhatAClose();
          } catch (const Killed&) {
            // A kill that was still to come has landed in the comparison, which then has no close to compare with.
            matchedBreaks.reset();
            ++tally["kills"];
            RequireTheSameAfterAnotherKill();
          }
        }
        RequireSoundness();
      } catch (const std::exception& error) {
        throw DriveError(fmt::format("at gesture {}: {}\n{}", i, error.what(), Situation()));
      }
    }
  }

 private:
  DriverOptions Options(std::uint64_t seed) {
    DriverOptions options{.application = TestApplication(), .config = AnyConfig(chance)};
    options.application.seed = seed;
    options.application.settings = AnySettings(chance);
    if (chance.Value() < 0.8f) options.record = AdvancedRecord(chance);
    options.waitingFrame = OneOf(chance, {1.0f / 60, 1.0f / 20, 1.0f / 10, 1.0f / 10});
    options.beforeStart = [this] {
      if (matchedBreaks) {
        // A kill's start and a close's start must meet the same sandboxes, or they differ by what those did.
        RandomStream matched(*matchedBreaks);
        BreakSomeSandboxes(matched);
      } else {
        BreakSomeSandboxes(chance);
      }
      WinLoseManager::OnWin.Subscribe(Owner::App(), [this] { ++tally["wins"]; });
      WinLoseManager::OnLose.Subscribe(Owner::App(), [this] { ++tally["losses"]; });
      IAPManager::onBuyFailedEvent.Subscribe(Owner::App(), [this](std::string_view) { ++tally["failed purchases"]; });
      ReviveController::OnRevive.Subscribe(Owner::App(), [this] { ++tally["revives"]; });
    };
    return options;
  }

  void Mishap() {
    const auto jump = OneOf<std::chrono::minutes>(chance, {1min, 31min, 9h, 24h, 8 * 24h, 400 * 24h, -2h, -3 * 24h});
    switch (chance.Range(0, 8)) {
      case 0:
        ++tally["restarts"];
        driver.Options().application.settings = AnySettings(chance);
        driver.Restart(jump);
        return RequireTheSameAfterAnotherKill();
      case 1:
        return driver.KillAfter(chance.Range(0, kMostFramesBeforeAKill));
      case 2:
        ++tally["calendar jumps"];
        return Calendar::Skip(jump);
      case 3:
        ++tally["calendar jumps"];
        driver.Pause();
        Calendar::Skip(jump);
        return driver.Resume();
      case 4:
        ++tally["resizes"];
        return Screen::SetWindowPixels(
            OneOf<IVec2>(chance, {{540, 960}, {540, 1260}, {720, 960}, {1920, 400}, {180, 640}}));
      case 5:
        return Reachability::SetUnplugged(!Reachability::Unplugged());
      case 6:
        return CutAfter(chance.Range(0, kMostFramesBeforeAKill));
      default:
        return BreakSomeSandboxes(chance);
    }
  }

  void Inspect() {
    Release(driver);
    // From some level on the game rightly insists on a network.
    Reachability::SetUnplugged(false);
    WayBack(driver, chance).Find();
    ++tally["ways back"];
    if (chance.Value() < kChanceOfRuin) RuinTheBoard();
  }

  /// Random moves seldom last long enough to lose, so the monkey is helped to the brink.
  void RuinTheBoard() {
    const auto any = [this]() -> std::optional<DropChoice> {
      const std::vector<DropChoice> drops = PossibleDrops();
      return drops.empty() ? std::nullopt : std::optional(chance.Pick(drops));
    };
    try {
      Autoplay(driver, {.choose = any, .dragFrames = 1, .mostMoves = kMostRuinousMoves});
    } catch (const DriveError&) {
      // An offer has come between. Whether it can be left is for the next inspection to say.
    }
  }

  void Observe() {
    const std::set<std::string> screens = Screens();
    for (const std::string& screen : screens) tally["screen " + screen] += !lastScreens.contains(screen);
    lastScreens = screens;

    auto& attribution = Vendor<platform::IAttribution>::Get<SandboxAttribution>();
    for (const auto& event : std::exchange(attribution.events, {})) {
      tally["videos"] += event.name == "af_rewarded_displayed";
      tally["interstitials"] += event.name == "af_inters_displayed";
    }
    tally["purchases"] += std::exchange(Vendor<platform::IPurchasing>::Get<SandboxStore>().charges, 0);

    const Tally balances = Balances();
    for (const auto& [name, amount] : balances) tally["spent " + name] += amount < lastBalances[name];
    lastBalances = balances;
  }

  static Tally Balances() {
    return {{"coins", Database::Coin()},
            {"lives", Database::HeartData().heartCount},
            {"hammers", Database::HammerAmount()},
            {"swaps", Database::SwapAmount()},
            {"refreshes", Database::RefreshAmount()},
            {"wins towards a spin", Database::WinCount()},
            {"stars", Database::CurrentStar()},
            {"savings", Database::PlayerPiggyBankData().storedCoin}};
  }

  /// What a start makes of what the last run left, a kill straight after it must leave as it is: nothing is paid,
  /// charged or granted twice.
  void RequireTheSameAfterAnotherKill() {
    Recover();
    Tally once = Balances();
    const DateTime nextLife = Database::HeartData().targetRecoveryTime.ToDateTime();
    driver.CrashAndRestart();
    Recover();
    Tally twice = Balances();
    // Only the clock gives lives meanwhile, and only while some are missing: full lives keep the time of the one that
    // would have come next, which may be long past.
    if (once["lives"] < HeartData::HeartMaxCount && Calendar::Now() >= nextLife) once["lives"] = twice["lives"] = 0;
    if (once != twice) throw DriveError(fmt::format("a kill after a kill's restart changed {} to {}", once, twice));
  }

  /// Copies the data folder as the frame `frames` from now leaves it, which is what a kill there would leave, and stops
  /// the gesture under way there, so that the game can be closed at that frame too.
  void CutAfter(int frames) {
    driver.Options().afterFrame = [this, frames](auto) mutable {
      if (frames-- > 0) return;
      driver.Options().afterFrame = nullptr;
      killedCopy.emplace();
      std::filesystem::copy(DataFolder::Path(), killedCopy->Path(), std::filesystem::copy_options::recursive);
      throw CutShort();
    };
  }

  /// The game is closed at the frame of the cut and started twice, and so is the copy of the folder that a kill there
  /// would have left, each start at the same moment of the calendar as its match. Both must hold the same, in the
  /// record and in the level in progress once settled.
  void RequireAKillToHoldWhatAClose() {
    const Calendar::Instant cut = Calendar::Now();
    const std::uint64_t breaks = chance.Next();
    const auto startAt = [&](std::chrono::minutes after, bool killed) {
      Calendar::Skip(cut + after - Calendar::Now());
      matchedBreaks = breaks + (after == 0min ? 0 : 1);
      if (!killed) return driver.Restart();
      // A kill's restart discards what the teardown writes, and so leaves the folder that was copied.
      const std::filesystem::path folder = DataFolder::Path();
      std::filesystem::remove_all(folder);
      std::filesystem::copy(killedCopy->Path(), folder, std::filesystem::copy_options::recursive);
      driver.CrashAndRestart();
    };
    std::vector<engine::Json> held;
    for (const bool killed : {false, true}) {
      startAt(0min, killed);
      held.push_back(HeldOnceSettled());
      startAt(kBetweenStarts, false);
      held.push_back(HeldOnceSettled());
    }
    killedCopy.reset();
    matchedBreaks.reset();
    for (const int start : {0, 1}) {
      if (held[start] == held[start + 2]) continue;
      throw DriveError(fmt::format("the {} start after a kill differs from the one after a close: it holds {}",
                                   start == 0 ? "first" : "second", Differences(held[start], held[start + 2])));
    }
  }

  /// What the player holds, and the level in progress once taken up by PLAY, where PLAY can be tapped.
  engine::Json HeldOnceSettled() {
    Recover();
    engine::Json held = {{"holdings", Holdings(DescribeState()["record"])}};
    const std::optional<Widget> play = FindWidget("PLAY");
    if (Sheets().empty() && play && play->tappable) {
      Tap(driver, "PLAY");
      driver.Settle();
      held["level"] = DescribeState()["level"];
    }
    return held;
  }

  /// Lets a start pay, charge and grant what the last run left owing.
  void Recover() {
    if (Sheets().empty()) driver.Settle();
    driver.Wait(kSecondsOfRecovery);
  }

  static void RequireSoundness() {
    if (Database::HeartData().heartCount > HeartData::HeartMaxCount) throw DriveError("the player has too many lives");
    if (Faults::Take() > 0) throw DriveError("a fault, which is in the log above");
    for (const auto& [name, amount] : Balances()) {
      if (amount < 0) throw DriveError(fmt::format("the player has {} {}", amount, name));
    }
  }

  RandomStream chance;
  Tally& tally;
  Driver driver;
  Monkey monkey;
  std::set<std::string> lastScreens;
  Tally lastBalances;
  /// The seed of the sandboxes' failures while a kill is held against a close, the same for each start and its match.
  std::optional<std::uint64_t> matchedBreaks;
  /// The data folder as the frame of a cut left it.
  std::optional<TemporaryFolder> killedCopy;
};

int Variable(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

/// `scripts/soak` runs this for long. Each player has a seed of their own, by which a failure is played again.
TEST(Soak, NoGesturesAndMishapsBreakTheGameOrTrapThePlayer) {
  const int first = Variable("SOAK_SEED", 1);
  const int players = Variable("SOAK_PLAYERS", 4);
  Tally tally;
  for (int seed = first; seed < first + players; ++seed) {
    try {
      Ordeal(seed, tally).Run(kGesturesOfAPlayer);
    } catch (const DriveError& error) {
      ADD_FAILURE() << "SOAK_SEED=" << seed << " " << error.what();
    }
  }
  for (const auto& [what, count] : tally) fmt::print("met\t{}\t{}\n", what, count);
}

}  // namespace
}  // namespace zantrix
