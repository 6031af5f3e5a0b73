#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/temporary_folder.h"
#include "engine/reflect/json.h"
#include "support/child_process.h"

namespace zantrix {

class TestServer;

/// The options of a run on `seed` from Monday 2027-01-04, 09:00 UTC, where every kill table starts its calendar.
std::vector<std::string> OnMonday(std::string seed);
/// `first`, then `more`: steps or options put together from shared pieces.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more);
/// What a new data folder is prepared with: a start that settles.
inline const std::vector<std::string> kFirstStart = {"settle"};

/// The scripted player in a process of its own, on a data folder that outlives it, so that it can be killed at any
/// frame as a phone kills a game: with no pause and no quit.
class DrivenGame {
 public:
  /// Starts the `zantrix-drive` that was built beside the tests, on `folder`, with further `options`.
  DrivenGame(const std::filesystem::path& folder, const std::vector<std::string>& options);

  /// Runs one command and returns its answer. Throws when it fails.
  engine::Json Run(std::string_view command);
  /// The answer of `state`.
  engine::Json State() { return Run("state"); }

  /// Ends the input: the game pauses and quits. Throws unless it ends with success.
  void Quit();
  /// SIGKILL.
  void Kill() { process.Kill(); }

 private:
  ChildProcess process;
};

/// What a game may do to the player through a sequence of play, and what a kill in its midst must leave exactly as a
/// game that was closed at the same frame would.
struct KillSequence {
  std::string name;
  /// Options of every run, such as `--seed`, `--now` and `--config`.
  std::vector<std::string> options;
  /// Further options of the run that prepares the folder, such as `--record`, which every start would apply again.
  std::vector<std::string> preset;
  /// Commands run once on a new data folder, which is then quit and copied for every run.
  std::vector<std::string> prepare;
  /// Commands that bring every run to the start of the sequence.
  std::vector<std::string> lead;
  /// The sequence. A kill may cut `settle` and `wait` short; other commands are run whole or not at all.
  std::vector<std::string> steps;
  /// How many frames the steps take, as last measured, by which a table knows how many points to cut them at before it
  /// has run them. A table spreads its points over what it measures, and fails once that is much longer than this.
  long frames = 0;
  /// Each run plays in real time against a game server of its own, which counts the purchases that it is told of. The
  /// other hosts stay where nothing listens, so that the analytics wait in the data folder to be compared.
  bool onServer = false;
  /// Each start after a cut also taps PLAY and settles, so that the level in progress is taken up and its settled
  /// board compared as well as the record. Those starts play on another seed, so that a tray that was not saved is
  /// dealt otherwise.
  bool takeUp = false;
};

/// How a run that was cut short at some frame of its sequence went on, and what two starts after it found.
struct AfterCut {
  /// The answers of `state` at the first and at the second start after the cut, each once it had settled, and with
  /// `takeUp` once the level in progress had been taken up; then `takenUp` holds why it could not be, if it could not.
  engine::Json first, second;
  /// The analytics records that were waiting to be sent after the second start, each as its event's name.
  std::vector<std::string> analytics;
  /// How often the run's game server was told of a purchase, through the cut and both starts; 0 off a server.
  std::size_t purchaseReports = 0;
  /// Whether the game was still running when the sequence had been played to its end; only a cut at a commit can
  /// fail to come.
  bool outlived = false;
};

/// What a start after a cut is held to: what the player holds in the record, and with `takeUp` the level in progress
/// as taken up and settled.
engine::Json Compared(const engine::Json& start, bool takeUp);
/// What a cut leaves the player, as a commit table compares it: the record and the level in progress at each start.
engine::Json Kept(const AfterCut& after);

/// How a run is cut short.
enum class Ending {
  /// The game pauses and quits, as when the player closes it.
  closed,
  /// SIGKILL, with no pause first.
  killed,
  /// A pause, which on a phone is the last that a game hears, and then SIGKILL.
  pausedAndKilled,
};

/// One sequence, prepared and measured once, to be cut at any frame.
class KillBench {
 public:
  explicit KillBench(KillSequence sequence);

  const KillSequence& Sequence() const { return sequence; }
  /// The frames from the start of the sequence to its end.
  long Length() const { return stepEnds.back(); }
  /// The frame of point `index` of `count` spread evenly over the sequence, the first at its start and the last at
  /// its end. The points come coarse to fine: the first few of them already span the sequence, each further one halving
  /// a gap that is left.
  long Point(int index, int count) const;
  /// The frame at which step `index` of the sequence ends.
  long StepEnd(std::size_t index) const { return stepEnds.at(index + 1); }

  /// The commits that the run which measured the sequence had made at its start and at its end, counted from its
  /// process's start: the commits that the sequence makes are those after the first, up to the second.
  long CommitsAtStart() const { return commitsAtStart; }
  long CommitsAtEnd() const { return commitsAtEnd; }

  /// Runs the sequence for `frames` frames on a copy of the prepared folder, ends the game so, and starts it twice on
  /// the same folder.
  AfterCut Cut(long frames, Ending ending) const;
  /// Runs the whole sequence on a copy of the prepared folder, killing the game just before its commit `commit`,
  /// counted as `CommitsAtStart` counts, and starts it twice on the same folder.
  AfterCut CutAtCommit(long commit) const;

 private:
  /// Runs the lead and the steps up to `frames` into the sequence.
  void Play(DrivenGame& game, long frames) const;
  /// Starts the game twice on a folder that a cut has left, as `AfterCut` says.
  AfterCut StartTwice(const std::filesystem::path& folder, const std::vector<std::string>& options,
                      std::optional<TestServer>& server) const;

  KillSequence sequence;
  TemporaryFolder prepared;
  /// The frame at which each step ends, counted from the start of the sequence; the first entry is 0.
  std::vector<long> stepEnds;
  /// The frames that the lead takes.
  long leadFrames = 0;
  long commitsAtStart = 0;
  long commitsAtEnd = 0;
};

/// The analytics records that `closed` kept waiting and `cut` did not, each as its event's name.
std::vector<std::string> LostAnalytics(const AfterCut& closed, const AfterCut& cut);
/// What a stop logs, one of each, as event names: the time played, the move to "GameStop" and the banner revenue. A
/// game killed with no pause first never logged them.
std::vector<std::string> LoggedAtAStop();

/// What `kept` holds where it differs from `expected`, two answers of `state` or parts of them: each value of the
/// record that differs, and which parts of the level differ.
std::string Differences(const engine::Json& expected, const engine::Json& kept);

/// What the player holds in a record: coins, lives, power-ups, stars, level and purchases.
engine::Json Holdings(const engine::Json& record);

/// A case of a kill table: the sequence of that name, cut at its point `index`.
struct KillPoint {
  std::string sequence;
  int index = 0;

  friend void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.sequence << " " << point.index; }
};

/// The name of a case, for `INSTANTIATE_TEST_SUITE_P`.
std::string KillPointName(const testing::TestParamInfo<KillPoint>& point);

/// A table of sequences, each cut at points spread evenly from its start to its end, one every `stride` frames or a
/// little less, and, with `stepEnds`, at the end of each step too, since a step's answer often comes in the frames just
/// after it. Each sequence is prepared and measured once, when its first point runs.
class KillTable {
 public:
  KillTable(std::vector<KillSequence> sequences, int stride, bool stepEnds);

  /// Every case of the table, sequence by sequence.
  std::vector<KillPoint> Points() const;
  const KillBench& Bench(const std::string& sequence);

  /// Kills the game of the sequence at each commit that `point` is given of those that the sequence makes: every
  /// `kCommitSlots`-th of them, from the point's index on. Expects each kill to leave what a game closed before the
  /// sequence leaves, or what one closed after it leaves; with `changes`, expects those two to differ too, since the
  /// sequence is one action. A sequence that begins after its action has been committed leaves them alike.
  void ExpectCommitKillsLeaveBeforeOrAfter(const KillPoint& point, bool changes);
  /// The cases of `ExpectCommitKillsLeaveBeforeOrAfter`: `kCommitSlots` of each sequence.
  std::vector<KillPoint> CommitPoints() const;
  static constexpr int kCommitSlots = 3;

  /// What the game of `sequence` leaves when closed at `frame`, worked out once a sequence and frame.
  const AfterCut& ClosedAt(const std::string& sequence, long frame);

  /// Cuts the sequence at `point` by closing the game, and then by a kill with a pause first and without. Expects each
  /// of the two starts after a kill to hold what the first start after the close holds, as the second start after the
  /// close does, and no analytics record to be kept that the closed game did not keep. `further` checks more of what
  /// the closed game left, with the frame of the cut in the trace of its failures.
  void ExpectKillsHoldWhatClosingHolds(
      const KillPoint& point, const std::function<void(const KillBench& bench, const AfterCut& closed)>& further = {});

 private:
  /// The points spread over `sequence`, without its step ends.
  int SpreadPoints(const KillSequence& sequence) const;

  std::vector<KillSequence> sequences;
  int stride;
  bool stepEnds;
  std::map<std::string, std::unique_ptr<KillBench>> benches;
  std::map<std::pair<std::string, long>, AfterCut> closed;
};

/// Declares the test suite `Name`, which kills each sequence of `table` at every commit that it makes and expects all
/// of what the sequence does or none of it; with `changes`, each sequence must change what the player holds.
#define ZANTRIX_KILLED_AT_EVERY_COMMIT(Name, table, changes)                                              \
  class Name : public testing::TestWithParam<KillPoint> {};                                               \
  TEST_P(Name, LeavesAllOfItOrNone) { (table).ExpectCommitKillsLeaveBeforeOrAfter(GetParam(), changes); } \
  INSTANTIATE_TEST_SUITE_P(Sequences, Name, testing::ValuesIn((table).CommitPoints()), KillPointName)

}  // namespace zantrix
