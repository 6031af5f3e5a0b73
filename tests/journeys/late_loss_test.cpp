#include <chrono>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/commands.h"
#include "drive/driver.h"
#include "framework/popups/popup.h"
#include "meta/lives/heart_system.h"
#include "player/database.h"
#include "support/fixtures.h"
#include "support/killed_game.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using engine::Json;

// A loss is charged as of its own moment, however the lose screen is left and whenever. Level 100 is lost on this seed
// half a minute after the start, as `KilledLoseScreen` plays it, with the next life due at 09:10 when some are missing.

const std::vector<std::string> kPlayed = {"settle", "tap PLAY", "settle", "autoplay", "settle"};

/// How the lose screen is left.
enum class Way {
  /// The reference of every row: HOME as soon as the popup is up. The wait is then spent on the home screen.
  homeAtOnce,
  /// RETRY as soon as the popup is up. The wait is then spent in the retried level.
  retryAtOnce,
  /// The wait on the popup, its lives pill refreshing as lives come back, then HOME.
  popupThenHome,
  popupThenRetry,
  /// The game closed on the popup, and started again once the wait is over.
  closed,
  /// The game killed on the popup with no pause first, and started again once the wait is over.
  killed,
};

struct Row {
  int lives;
  Way way;
  int minutes;
};

/// By `Way`, in its order.
constexpr std::string_view kWayNames[] = {"HomeAtOnce",     "RetryAtOnce", "PopupThenHome",
                                          "PopupThenRetry", "Closed",      "Killed"};

static_assert(std::size(kWayNames) == static_cast<std::size_t>(Way::killed) + 1);

std::string_view WayName(Way way) { return kWayNames[static_cast<std::size_t>(way)]; }

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.lives << " lives, " << WayName(row.way) << ", " << row.minutes << " minutes";
}

std::string RowName(const testing::TestParamInfo<Row>& row) {
  return fmt::format("Lives{}_{}_{}min", row.param.lives, WayName(row.param.way), row.param.minutes);
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const int lives : {1, 3, 5}) {
    for (const int minutes : {0, 10, 20, 45}) {
      rows.push_back({lives, Way::homeAtOnce, minutes});
      rows.push_back({lives, Way::retryAtOnce, minutes});
    }
    for (const Way way : {Way::popupThenHome, Way::popupThenRetry, Way::closed, Way::killed}) {
      for (const int minutes : {10, 20, 45}) rows.push_back({lives, way, minutes});
    }
  }
  return rows;
}

/// When the lives of a row are looked at: so many minutes after the start, and two more, which leaves every row,
/// however many frames it ran, on the same side of each moment at which a life comes back.
Calendar::Instant Seen(int minutes) { return kTestStart + std::chrono::minutes(minutes) + 2min; }

std::string Moment(Calendar::Instant at) {
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::chrono::floor<std::chrono::seconds>(at));
}

/// The player's record: level 100, and `lives` lives, the next due at 09:10 when some are missing.
std::vector<std::string> Records(int lives) {
  std::vector<std::string> records = {"level=100"};
  if (lives < HeartData::HeartMaxCount) {
    records.push_back(fmt::format(R"(heartData={{"heartCount":{},"targetRecoveryTime":{}}})", lives,
                                  R"({"years":2027,"months":1,"days":4,"hours":9,"minutes":10})"));
  }
  return records;
}

/// What the player sees of the lives in a record's `heartData`: how many, and when the next one comes while some are
/// missing.
Json Lives(const Json& hearts) {
  const int count = hearts["heartCount"];
  if (count >= HeartData::HeartMaxCount) return {{"lives", count}};
  const Json& next = hearts["targetRecoveryTime"];
  return {{"lives", count},
          {"next", fmt::format("{:02}:{:02}:{:02} on day {}", next["hours"].get<int>(), next["minutes"].get<int>(),
                               next["seconds"].get<int>(), next["days"].get<int>())}};
}

void Run(Driver& driver, std::string_view command) {
  const Json answer = RunCommand(driver, command);
  if (!answer["ok"].get<bool>()) throw DriveError(fmt::format("{}: {}", command, DumpJson(answer)));
}

/// Plays in this process up to the lose popup, leaves it `way`, and looks at the lives when the row's wait is over.
Json InProcess(const Row& row) {
  DriverOptions options{.application = TestApplication(), .record = Records(row.lives)};
  options.application.seed = 2002;
  Driver driver(std::move(options));
  for (const std::string& command : kPlayed) Run(driver, command);
  if (PopUp::ShownNames() != std::vector<std::string>{"LosePopUp"}) throw DriveError("level 100 was not lost");
  const auto onThePopup = [&] {
    // A step at a time, as a player who looks at the screen now and then, each followed by frames enough for the lives
    // pill to see its time go by and refresh.
    for (int minute = 0; minute < row.minutes; minute += 5) {
      Calendar::Skip(std::chrono::minutes(std::min(5, row.minutes - minute)) - 3s);
      driver.Wait(3);
    }
  };
  switch (row.way) {
    case Way::popupThenHome:
      onThePopup();
      [[fallthrough]];
    case Way::homeAtOnce:
      Run(driver, "tap HOME");
      break;
    case Way::popupThenRetry:
      onThePopup();
      [[fallthrough]];
    case Way::retryAtOnce:
      Run(driver, "tap RETRY");
      break;
    default:
      throw DriveError("a way off the lose screen that needs a process of its own");
  }
  Run(driver, "settle");
  const Calendar::Instant seen = Seen(row.minutes);
  if (Calendar::Now() > seen) throw DriveError(fmt::format("the row ran on until {}", Moment(Calendar::Now())));
  Calendar::Skip(seen - Calendar::Now());
  Service<IHeartSystem>::Impl().RefreshData();
  return Lives(ToJson(Database::HeartData()));
}

/// Plays in a process of its own up to the lose popup, closes or kills the game there, and starts it again when the
/// row's wait is over.
Json InProcesses(const Row& row) {
  TemporaryFolder folder;
  {
    std::vector<std::string> options = {"--seed", "2002", "--now", Moment(kTestStart)};
    for (const std::string& record : Records(row.lives)) options.insert(options.end(), {"--record", record});
    DrivenGame game(folder.Path(), options);
    for (const std::string& command : kPlayed) game.Run(command);
    if (game.State()["popups"] != Json::parse(R"(["LosePopUp"])")) throw DriveError("level 100 was not lost");
    if (row.way == Way::closed) {
      game.Quit();
    } else {
      game.Kill();
    }
  }
  DrivenGame game(folder.Path(), {"--seed", "2002", "--now", Moment(Seen(row.minutes))});
  game.Run("settle");
  const Json state = game.State();
  game.Quit();
  if (state["scene"] != "Home") throw DriveError("the start is not on the home screen");
  return Lives(state["record"]["gameData"]["heartData"]);
}

Json LivesAfter(const Row& row) {
  return row.way == Way::closed || row.way == Way::killed ? InProcesses(row) : InProcess(row);
}

/// The lives that HOME at once leaves after each wait, which its own rows hold it to, worked out by hand: the life is
/// taken as of the loss at 09:00:29, and those that are missing come back at 09:10 and every quarter of an hour after;
/// when none is missing, the next one comes back a quarter of an hour after the loss.
const std::map<std::pair<int, int>, Json> kHomeAtOnce = {
    {{1, 0}, {{"lives", 0}, {"next", "09:10:00 on day 4"}}},
    {{1, 10}, {{"lives", 1}, {"next", "09:25:00 on day 4"}}},
    {{1, 20}, {{"lives", 1}, {"next", "09:25:00 on day 4"}}},
    {{1, 45}, {{"lives", 3}, {"next", "09:55:00 on day 4"}}},
    {{3, 0}, {{"lives", 2}, {"next", "09:10:00 on day 4"}}},
    {{3, 10}, {{"lives", 3}, {"next", "09:25:00 on day 4"}}},
    {{3, 20}, {{"lives", 3}, {"next", "09:25:00 on day 4"}}},
    {{3, 45}, {{"lives", 5}}},
    {{5, 0}, {{"lives", 4}, {"next", "09:15:29 on day 4"}}},
    {{5, 10}, {{"lives", 4}, {"next", "09:15:29 on day 4"}}},
    {{5, 20}, {{"lives", 5}}},
    {{5, 45}, {{"lives", 5}}},
};

class LateLosses : public testing::TestWithParam<Row> {};

// Each way off the lose screen leaves the lives, and the time of the next one, that HOME at once leaves after the same
// wait: the loss costs its life as of its moment, whatever refreshed the lives in between.
TEST_P(LateLosses, LeaveWhatHomeAtOnceLeaves) {
  const Row& row = GetParam();
  const Json expected = row.way == Way::homeAtOnce ? kHomeAtOnce.at({row.lives, row.minutes})
                                                   : LivesAfter({row.lives, Way::homeAtOnce, row.minutes});
  EXPECT_EQ(LivesAfter(row), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LateLosses, testing::ValuesIn(Rows()), RowName);

}  // namespace
}  // namespace zantrix
