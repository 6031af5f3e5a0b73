#include <gmock/gmock.h>

#include "drive/temporary_folder.h"
#include "platform/disk_faults.h"
#include "sdk/analytics/log_journal.h"
#include "sdk/analytics/log_send_service.h"
#include "support/killed_game.h"

namespace varnok {
namespace {

using platform::DiskFaults;

/// Fills the disk for as long as it lives.
struct FullDisk {
  FullDisk() { DiskFaults::SetFull(true); }
  ~FullDisk() { DiskFaults::SetFull(false); }
};

struct Room {
  std::string name;
  /// What happens while the disk is full, to a journal that holds "a" and "b" as 0 and 1.
  std::function<void(LogJournal&)> whileFull;
  /// The first change once the disk has room again.
  std::function<void(LogJournal&)> withRoom;
  /// What the file holds then: what a kill leaves to the next start.
  std::vector<std::string> kept;
};

// A write that fails leaves the file short of lines, or with its last line cut, so the next change once the disk has
// room writes it afresh with all that waits: a log queued while the disk was full is not lost at a kill, and one
// delivered then is not posted again. The appends go on after it.
TEST(LogJournalOnAFullDisk, TheFirstChangeWithRoomWritesAllThatWaits) {
  const auto add = [](std::string text) { return [text](LogJournal& journal) { journal.Add(text); }; };
  const auto remove = [](std::vector<std::int64_t> numbers) {
    return [numbers](LogJournal& journal) { journal.Remove(numbers); };
  };
  const std::vector<Room> rooms = {
      {"a log queued while full, then another", add("c"), add("d"), {"a", "b", "c", "d"}},
      {"logs delivered while full, then one queued",
       [](LogJournal& journal) {
         journal.Add("c");
         journal.Remove({0, 2});
       },
       add("d"),
       {"b", "d"}},
      {"a delivery while full, then another", remove({0}), remove({1}), {}},
      {"a log queued while full, then an older one delivered", add("c"), remove({0}), {"b", "c"}},
      {"a delivery while full, then the flush's period with nothing new",
       remove({1}),
       [](LogJournal& journal) { journal.CatchUp(); },
       {"a"}},
      {"a start on a full disk, then a log queued",
       [](LogJournal& journal) { EXPECT_FALSE(journal.Begin({"x"}, std::nullopt)); },
       add("d"),
       {"x", "d"}},
  };
  for (const Room& room : rooms) {
    SCOPED_TRACE(room.name);
    const zantrix::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Logs.txt";
    LogJournal journal(file);
    ASSERT_TRUE(journal.Begin({"a", "b"}, std::nullopt));
    testing::internal::CaptureStderr();
    {
      const FullDisk full;
      room.whileFull(journal);
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr("Cannot keep the waiting analytics logs"));
    room.withRoom(journal);
    EXPECT_EQ(LogJournal(file).Read().texts, room.kept);
    EXPECT_EQ(journal.Kept(), room.kept.size());

    std::vector<std::string> further = room.kept;
    further.push_back("e");
    journal.Add("e");
    EXPECT_EQ(LogJournal(file).Read().texts, further);
    EXPECT_EQ(LogJournal(file).Read().unreadable, 0);
  }
}

// Each time the disk fills again it is told again, once, however many writes fail.
TEST(LogJournalOnAFullDisk, EachSpellOfAFullDiskIsToldOnce) {
  const zantrix::TemporaryFolder folder;
  LogJournal journal(folder.Path() / "Logs.txt");
  ASSERT_TRUE(journal.Begin({}, std::nullopt));
  for (int spell = 0; spell < 2; ++spell) {
    testing::internal::CaptureStderr();
    {
      const FullDisk full;
      for (int i = 0; i < 3; ++i) journal.Add("while full");
    }
    journal.Add("with room");
    const std::string told = testing::internal::GetCapturedStderr();
    constexpr std::string_view kTold = "Cannot keep the waiting analytics logs";
    std::size_t times = 0;
    for (std::size_t at = told.find(kTold); at != told.npos; at = told.find(kTold, at + 1)) ++times;
    EXPECT_EQ(times, 1u) << told;
  }
}

}  // namespace
}  // namespace varnok

namespace zantrix {
namespace {

/// The event names of the analytics logs that wait in a data folder, as the next start finds them.
std::vector<std::string> WaitingEvents(const std::filesystem::path& folder) {
  std::vector<std::string> events;
  for (const std::string& text : varnok::LogJournal(folder / varnok::LogSendService::kLogsFile).Read().texts) {
    events.push_back(engine::ParseJson(text).value("event", "?"));
  }
  std::ranges::sort(events);
  return events;
}

// The game keeps queueing logs while the disk is full. Once it has room, a kill leaves the journal holding all that
// the game had queued, as a kill of a game whose disk never filled does: whether a log is queued after the room came
// or only the flush's period.
TEST(KilledJournal, AfterAFullDiskHasRoomAgainAKillLeavesAllThatWaits) {
  const std::vector<std::string> options = {"--seed", "3", "--now", "2027-01-04T09:00:00Z"};
  for (const std::string& withRoom : {"autoplay", "wait 16"}) {
    SCOPED_TRACE(withRoom);
    std::map<bool, std::vector<std::string>> kept;
    for (const bool fill : {false, true}) {
      const TemporaryFolder folder;
      DrivenGame game(folder.Path(), options);
      for (const std::string& command :
           {"settle", "disk full", "tap PLAY", "settle", "pause", "resume", "disk room", withRoom.c_str(), "settle"}) {
        if (fill || !command.starts_with("disk")) game.Run(command);
      }
      game.Kill();
      kept[fill] = WaitingEvents(folder.Path());
    }
    EXPECT_THAT(kept[false], testing::Contains("v_sdk_session_data"));
    EXPECT_EQ(kept[true], kept[false]);
  }
}

}  // namespace
}  // namespace zantrix
