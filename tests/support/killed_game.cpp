#include "support/killed_game.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <deque>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "platform/program.h"
#include "sdk/analytics/log_send_service.h"
#include "support/test_server.h"

namespace zantrix {

std::vector<std::string> OnMonday(std::string seed) {
  return {"--seed", std::move(seed), "--now", "2027-01-04T09:00:00Z"};
}

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}
namespace {

using engine::Json;

constexpr double kFramesPerSecond = 60;
/// How long after the run before it each start comes.
constexpr long kSecondsBetweenStarts = 60;

/// The fields of the record's game data that hold what the player owns or has earned.
constexpr std::string_view kHeldFields[] = {
    "level",
    "coin",
    "heartData",
    "hammer",
    "swap",
    "refresh",
    "currentStar",
    "noAds",
    "hexaPack",
    "welcomePack",
    "greetingPack",
    "dailyPack",
    "commonPack",
    "superDailyPack",
    "superHexBundle",
    "playerPiggyBankData",
    "spinCount",
    "winCount",
    "wheelPrize",
    "dailyRewardMilestone",
    "dailyRewardDay",
    "playerDailyTaskData",
    "finishTaskList",
    "unclaimedFinishTaskList",
    "dailyTaskRewardMilestone",
    "pendingLoss",
    "freeLoss",
};

std::vector<std::string> DriveCommand(const std::filesystem::path& folder, const std::vector<std::string>& options) {
  std::vector<std::string> command = {(platform::ProgramFolder() / "zantrix-drive").string(), "--data-dir",
                                      folder.string()};
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

/// The options of a run of `sequence`, which plays on `server` when it has one.
std::vector<std::string> RunOptions(const KillSequence& sequence, const std::optional<TestServer>& server) {
  std::vector<std::string> options = sequence.options;
  if (!server) return options;
  options.insert(options.end(), {"--realtime", "--set", fmt::format("server.port={}", server->Port())});
  for (const std::string& host : kNoServer) {
    if (!host.starts_with("server.port=")) options.insert(options.end(), {"--set", host});
  }
  return options;
}

bool Answers(DrivenGame& game) {
  try {
    game.State();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool CanTap(DrivenGame& game, std::string_view widget) {
  return std::ranges::any_of(game.Run("widgets")["widgets"], [widget](const Json& found) {
    return (found["name"] == widget || found["text"] == widget) && found["tappable"] == true;
  });
}

/// With another seed, what a start makes afresh, such as a tray dealt again, differs from what was saved.
std::vector<std::string> Reseeded(std::vector<std::string> options) {
  constexpr int kOtherSeed = 1000;
  const auto seed = std::ranges::find(options, "--seed");
  if (seed == options.end() || std::next(seed) == options.end()) {
    options.insert(options.end(), {"--seed", std::to_string(kOtherSeed)});
  } else {
    *std::next(seed) = std::to_string(std::stoi(*std::next(seed)) + kOtherSeed);
  }
  return options;
}

/// `options` with the calendar at start moved on by `seconds`, as a phone's clock goes on between one run and the next.
std::vector<std::string> Later(std::vector<std::string> options, long seconds) {
  const auto now = std::ranges::find(options, "--now");
  if (now == options.end() || std::next(now) == options.end()) return options;
  std::tm calendar{};
  std::istringstream(*std::next(now)) >> std::get_time(&calendar, "%Y-%m-%dT%H:%M:%SZ");
  const std::time_t moved = timegm(&calendar) + seconds;
  *std::next(now) = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(moved));
  return options;
}

bool CanBeCut(std::string_view step) { return step == "settle" || step.starts_with("wait "); }

std::string WaitFor(long frames) { return fmt::format("wait {:.6f}", frames / kFramesPerSecond); }

/// The event names of the analytics records that wait in the logs' journal of a folder.
std::vector<std::string> WaitingAnalytics(const std::filesystem::path& folder) {
  std::vector<std::string> events;
  for (const std::string& text : varnok::LogJournal(folder / varnok::LogSendService::kLogsFile).Read().texts) {
    const Json wrapper = engine::ParseJson(text);
    if (wrapper.contains("event")) events.push_back(wrapper["event"].get<std::string>());
  }
  std::ranges::sort(events);
  return events;
}

}  // namespace

DrivenGame::DrivenGame(const std::filesystem::path& folder, const std::vector<std::string>& options)
    : process(DriveCommand(folder, options)) {}

Json DrivenGame::Run(std::string_view command) {
  process.WriteLine(command);
  Json answer = engine::ParseJson(process.ReadLine());
  if (answer.value("ok", false) != true) {
    throw std::runtime_error(fmt::format("\"{}\" failed: {}", command, answer.value("error", answer.dump())));
  }
  return answer;
}

void DrivenGame::Quit() {
  process.CloseInput();
  if (const int status = process.Wait(); status != 0) {
    throw std::runtime_error(fmt::format("the game ended with status {}", status));
  }
}

KillBench::KillBench(KillSequence given) : sequence(std::move(given)) {
  {
    std::vector<std::string> options = sequence.options;
    options.insert(options.end(), sequence.preset.begin(), sequence.preset.end());
    DrivenGame game(prepared.Path(), options);
    for (const std::string& command : sequence.prepare) game.Run(command);
    game.Quit();
  }
  // Measured on a copy, since the run changes its folder.
  TemporaryFolder measured;
  std::filesystem::copy(prepared.Path(), measured.Path(), std::filesystem::copy_options::recursive);
  std::optional<TestServer> server;
  if (sequence.onServer) server.emplace();
  DrivenGame game(measured.Path(), RunOptions(sequence, server));
  for (const std::string& command : sequence.lead) game.Run(command);
  const Json start = game.State();
  leadFrames = start["frame"].get<long>();
  commitsAtStart = start["commits"].get<long>();
  stepEnds = {0};
  for (const std::string& step : sequence.steps) {
    game.Run(step);
    const Json state = game.State();
    stepEnds.push_back(state["frame"].get<long>() - start["frame"].get<long>());
    commitsAtEnd = state["commits"].get<long>();
  }
  game.Kill();
}

long KillBench::Point(int index, int count) const {
  if (count < 2) return Length();
  // The ends first, and then the middle of each gap, the widest gaps first.
  std::vector<int> order = {0, count - 1};
  for (std::deque<std::pair<int, int>> gaps = {{0, count - 1}}; !gaps.empty(); gaps.pop_front()) {
    const auto [from, to] = gaps.front();
    if (to - from < 2) continue;
    const int middle = (from + to) / 2;
    order.push_back(middle);
    gaps.insert(gaps.end(), {{from, middle}, {middle, to}});
  }
  return std::lround(static_cast<double>(Length()) * order.at(index) / (count - 1));
}

void KillBench::Play(DrivenGame& game, long frames) const {
  for (const std::string& command : sequence.lead) game.Run(command);
  for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
    const std::string& step = sequence.steps[i];
    if (stepEnds[i + 1] <= frames) {
      // A settle is replayed as the frames it took, so that every run reaches the same frame at the same state.
      game.Run(CanBeCut(step) ? WaitFor(stepEnds[i + 1] - stepEnds[i]) : step);
    } else {
      if (CanBeCut(step) && frames > stepEnds[i]) game.Run(WaitFor(frames - stepEnds[i]));
      return;
    }
  }
}

AfterCut KillBench::Cut(long frames, Ending ending) const {
  TemporaryFolder folder;
  std::filesystem::copy(prepared.Path(), folder.Path(), std::filesystem::copy_options::recursive);
  std::optional<TestServer> server;
  if (sequence.onServer) server.emplace();
  const std::vector<std::string> options = RunOptions(sequence, server);
  {
    DrivenGame game(folder.Path(), options);
    Play(game, frames);
    if (ending == Ending::closed) {
      game.Quit();
    } else {
      if (ending == Ending::pausedAndKilled) game.Run("pause");
      game.Kill();
    }
  }
  return StartTwice(folder.Path(), options, server);
}

AfterCut KillBench::CutAtCommit(long commit) const {
  TemporaryFolder folder;
  std::filesystem::copy(prepared.Path(), folder.Path(), std::filesystem::copy_options::recursive);
  std::optional<TestServer> server;
  if (sequence.onServer) server.emplace();
  const std::vector<std::string> options = RunOptions(sequence, server);
  bool outlived = true;
  {
    std::vector<std::string> killing = options;
    killing.insert(killing.end(), {"--kill-at-commit", std::to_string(commit)});
    DrivenGame game(folder.Path(), killing);
    try {
      Play(game, Length());
    } catch (const std::runtime_error&) {
      // Either the game has died, which ends its answers, or a command failed, and then the game still answers.
      if (Answers(game)) throw;
      outlived = false;
    }
    game.Kill();
  }
  AfterCut after = StartTwice(folder.Path(), options, server);
  after.outlived = outlived;
  return after;
}

AfterCut KillBench::StartTwice(const std::filesystem::path& folder, const std::vector<std::string>& options,
                               std::optional<TestServer>& server) const {
  AfterCut after;
  // Each start comes a while after the run before it has ended, so that no start finds the clock put back.
  long startsAt = std::lround((leadFrames + Length()) / kFramesPerSecond);
  for (Json* start : {&after.first, &after.second}) {
    startsAt += kSecondsBetweenStarts;
    const std::vector<std::string> later = Later(options, startsAt);
    DrivenGame game(folder, sequence.takeUp ? Reseeded(later) : later);
    game.Run("settle");
    // Time to log in, and to make a report that waited for it.
    if (server) game.Run("wait 2");
    if (sequence.takeUp) {
      // A popup may stand in the way, which is part of what is compared. A failed tap would fail the run.
      if (CanTap(game, "PLAY")) {
        for (const char* command : {"tap PLAY", "settle"}) game.Run(command);
      } else {
        (*start)["takenUp"] = "PLAY cannot be tapped";
      }
    }
    start->update(game.State());
    game.Quit();
  }
  after.analytics = WaitingAnalytics(folder);
  if (server) after.purchaseReports = server->Command("heard", {{"event", "cs_buy_inapp"}}).size();
  return after;
}

std::vector<std::string> LostAnalytics(const AfterCut& closed, const AfterCut& cut) {
  std::vector<std::string> lost;
  std::ranges::set_difference(closed.analytics, cut.analytics, std::back_inserter(lost));
  return lost;
}

std::vector<std::string> LoggedAtAStop() { return {"v_sdk_action_data", "v_sdk_ads_data", "v_sdk_session_data"}; }

Json Holdings(const Json& record) {
  const Json& data = record.at("gameData");
  Json held = Json::object();
  for (const std::string_view field : kHeldFields) {
    const auto found = data.find(field);
    held[std::string(field)] = found == data.end() ? Json() : *found;
  }
  return held;
}

Json Compared(const Json& start, bool takeUp) {
  if (!takeUp) return Holdings(start.at("record"));
  Json compared = {{"holdings", Holdings(start.at("record"))}, {"level", start.at("level")}};
  if (start.contains("takenUp")) compared["takenUp"] = start.at("takenUp");
  return compared;
}

namespace {

/// Whether the level taken up at a start ended there.
bool EndsOnTakingUp(const Json& start) {
  const Json& popups = start.at("popups");
  return std::ranges::any_of(popups, [](const Json& popup) { return popup == "WinPopUp" || popup == "LosePopUp"; });
}

}  // namespace

Json Kept(const AfterCut& after) {
  return {{"first", Compared(after.first, true)}, {"second", Compared(after.second, true)}};
}

std::string Differences(const Json& expected, const Json& kept) {
  std::vector<std::string> found;
  for (const Json& change : Json::diff(expected, kept)) {
    const auto path = change.at("path").get<std::string>();
    std::string shown = path;
    if (path.find("/level/") != std::string::npos) {
      // A board differs in many places; which of its parts differ says enough.
      const std::size_t part = path.find('/', path.find("/level/") + 7);
      shown = path.substr(0, part) + " differs";
    } else if (change.contains("value")) {
      // A whole level, or another long value, is only said to differ.
      constexpr std::size_t kLongest = 80;
      const std::string value = change.at("value").dump();
      shown += value.size() <= kLongest ? "=" + value : " differs";
    } else {
      shown += " is missing";
    }
    if (std::ranges::find(found, shown) == found.end()) found.push_back(shown);
  }
  return fmt::format("{}", fmt::join(found, ", "));
}

std::string KillPointName(const testing::TestParamInfo<KillPoint>& point) {
  return point.param.sequence + "_" + std::to_string(point.param.index);
}

KillTable::KillTable(std::vector<KillSequence> sequences, int stride, bool stepEnds)
    : sequences(std::move(sequences)), stride(stride), stepEnds(stepEnds) {}

int KillTable::SpreadPoints(const KillSequence& sequence) const {
  return static_cast<int>((sequence.frames + stride - 1) / stride) + 1;
}

std::vector<KillPoint> KillTable::Points() const {
  std::vector<KillPoint> all;
  for (const KillSequence& sequence : sequences) {
    const int count = SpreadPoints(sequence) + (stepEnds ? static_cast<int>(sequence.steps.size()) : 0);
    for (int i = 0; i < count; ++i) all.push_back({sequence.name, i});
  }
  return all;
}

const KillBench& KillTable::Bench(const std::string& name) {
  std::unique_ptr<KillBench>& bench = benches[name];
  if (!bench) {
    const auto found = std::ranges::find(sequences, name, &KillSequence::name);
    if (found == sequences.end()) throw std::invalid_argument(fmt::format("no sequence is named {}", name));
    bench = std::make_unique<KillBench>(*found);
  }
  return *bench;
}

std::vector<KillPoint> KillTable::CommitPoints() const {
  std::vector<KillPoint> all;
  for (const KillSequence& sequence : sequences) {
    for (int slot = 0; slot < kCommitSlots; ++slot) all.push_back({sequence.name, slot});
  }
  return all;
}

const AfterCut& KillTable::ClosedAt(const std::string& sequence, long frame) {
  const auto [found, added] = closed.try_emplace({sequence, frame});
  if (added) found->second = Bench(sequence).Cut(frame, Ending::closed);
  return found->second;
}

void KillTable::ExpectCommitKillsLeaveBeforeOrAfter(const KillPoint& point, bool changes) {
  const KillBench& bench = Bench(point.sequence);
  const Json before = Kept(ClosedAt(point.sequence, 0));
  const Json after = Kept(ClosedAt(point.sequence, bench.Length()));
  if (changes) ASSERT_NE(before, after) << point.sequence << " changes nothing";
  ASSERT_LT(bench.CommitsAtStart(), bench.CommitsAtEnd()) << point.sequence << " commits nothing to cut";
  for (long commit = bench.CommitsAtStart() + 1 + point.index; commit <= bench.CommitsAtEnd(); commit += kCommitSlots) {
    SCOPED_TRACE(testing::Message() << "killed before commit " << commit << " of " << bench.CommitsAtStart() + 1
                                    << " to " << bench.CommitsAtEnd());
    const AfterCut cut = bench.CutAtCommit(commit);
    EXPECT_FALSE(cut.outlived) << "the game made fewer commits than when measured";
    const Json kept = Kept(cut);
    if (kept == before || kept == after) continue;
    // Killed before the last commit of a drop's run, the game takes up the board as the drop left it and the level
    // ends at the first start, where the game that went on had ended it already: the start after it is as that game's.
    if (EndsOnTakingUp(cut.first) && kept.at("second") == after.at("second")) continue;
    ADD_FAILURE() << "neither the state before the sequence nor the state after it\nagainst before: "
                  << Differences(before, kept) << "\nagainst after: " << Differences(after, kept);
  }
}

void KillTable::ExpectKillsHoldWhatClosingHolds(
    const KillPoint& point, const std::function<void(const KillBench& bench, const AfterCut& closed)>& further) {
  const KillBench& bench = Bench(point.sequence);
  const long declared = bench.Sequence().frames;
  // A third longer, and its points lie that much further apart than the stride.
  EXPECT_LE(bench.Length(), declared + declared / 3)
      << point.sequence << " has grown from " << declared << " frames to " << bench.Length() << ": say so beside it";
  const int points = SpreadPoints(bench.Sequence());
  const long frame = point.index < points ? bench.Point(point.index, points) : bench.StepEnd(point.index - points);
  SCOPED_TRACE(testing::Message() << "killed at frame " << frame << " of " << bench.Length());
  const AfterCut closed = bench.Cut(frame, Ending::closed);
  const bool takeUp = bench.Sequence().takeUp;
  const Json held = Compared(closed.first, takeUp);
  const auto expectHeld = [&held, takeUp](const Json& start, std::string_view which) {
    const Json compared = Compared(start, takeUp);
    EXPECT_TRUE(compared == held) << "the " << which
                                  << " start holds, against the first after the close: " << Differences(held, compared);
  };
  expectHeld(closed.second, "second");
  if (further) further(bench, closed);
  for (const Ending ending : {Ending::killed, Ending::pausedAndKilled}) {
    SCOPED_TRACE(ending == Ending::killed ? "killed" : "paused and killed");
    const AfterCut killed = bench.Cut(frame, ending);
    expectHeld(killed.first, "first");
    expectHeld(killed.second, "second");
    // None kept twice, and none lost but what the stop that a killed game never heard would have logged.
    EXPECT_TRUE(std::ranges::includes(closed.analytics, killed.analytics))
        << testing::PrintToString(killed.analytics) << " beside " << testing::PrintToString(closed.analytics);
    EXPECT_THAT(LostAnalytics(closed, killed),
                testing::IsSubsetOf(ending == Ending::killed ? LoggedAtAStop() : std::vector<std::string>()));
    EXPECT_EQ(killed.purchaseReports, closed.purchaseReports) << "times the server was told of a purchase";
  }
}

}  // namespace zantrix
