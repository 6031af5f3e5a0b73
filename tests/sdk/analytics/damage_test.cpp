/*
 * Writes damaged or outdated data files beneath a running game, restarts it by a crash, and checks
 * which facts and waiting logs survive and what stderr says. Helpers build an intact pool file,
 * which each case then spoils in one place. Facts are read back through the data pool, logs
 * through the send service.
 */
#include <gmock/gmock.h>

#include "engine/device/data_folder.h"
#include "platform/files.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/core/data_pool.h"
#include "support/fixtures.h"

namespace varnok {
namespace {

using namespace zantrix;
using testing::AnyOf, testing::HasSubstr, testing::Not;

// The wrapper is serialized through a pointer to its base type, the form from which WaitingEvents
// casts back.
std::string WrapperText(std::string_view event) {
  return JsonUtil::ToJson(std::shared_ptr<LogWrapper>(std::make_shared<DataWrapper>("{}", 1, std::string(event))));
}

/// The queue as the pool held it, one wrapper for each event.
std::string PoolQueue(const std::vector<std::string>& events) {
  // Needs at least one event, because the opening bracket is added with the first.
  std::string list;
  for (const std::string& event : events) list += (list.empty() ? "[" : ",") + WrapperText(event);
  return list + "]";
}

/// The pool's file as the game writes it, with three facts and a queue of three logs.
std::string PoolFile(const std::string& queue = PoolQueue({"one", "two", "three"})) {
  // Each value is itself JSON text, so dumping the map escapes it: {"a":1} is stored as
  // "{\"a\":1}". The map sorts its keys by byte, which puts Request_Queue first and sessions last.
  const std::map<std::string, std::string> pool = {
      {"config", R"({"a":1})"}, {"install", R"("2026-12-01")"}, {"Request_Queue", queue}, {"sessions", "3"}};
  return engine::DumpJson(engine::Json(pool));
}

std::string Replaced(std::string text, std::string_view what, std::string_view with) {
  // The text to replace must occur: otherwise find returns npos and replace throws
  // std::out_of_range. Only the first occurrence changes.
  return text.replace(text.find(what), what.size(), with);
}

void WritePool(const std::string& text) {
  platform::Files::Replace(DataFolder::Path() / "data/Sdk/Data.txt", text, platform::Files::Flush::Now);
}

// A line "+1 text" records waiting log 1, and "-1" marks it as delivered.
void WriteJournal(const std::string& lines) {
  platform::Files::Replace(DataFolder::Path() / LogSendService::kLogsFile, lines, platform::Files::Flush::Now);
}

struct Damage {
  std::string name;
  std::function<void()> make;
  /// What is left of the pool's facts, "-" for one that is lost.
  std::string install, config;
  // Zero stands for a lost count, as that is the default the check asks for.
  int sessions;
  std::vector<std::string> waiting;
  /// What the log says of it; empty when it tells of no damage.
  std::string told;
};

std::vector<std::string> WaitingEvents() {
  std::vector<std::string> events;
  for (const auto& wrapper : LogSendService::Instance().Waiting()) {
    const auto* single = dynamic_cast<const DataWrapper*>(wrapper.get());
    // Other logs may be waiting too, so only the three planted names are kept. A wrapper of
    // another type gives a null pointer and is passed over.
    if (single && std::set<std::string>{"one", "two", "three"}.contains(single->event)) events.push_back(single->event);
  }
  return events;
}

// Each kind of damage costs what it damaged and no more, and the log says what was dropped.
TEST(DamagedSdkData, KeepsEveryEntryAndValueThatReads) {
  const std::vector<std::string> all = {"one", "two", "three"};
  const std::vector<Damage> damages = {
      {"a changed byte in a fact", [] { WritePool(Replaced(PoolFile(), R"("install":")", R"("install":x)")); }, "-",
       R"({"a":1})", 3, all, "(install)"},
      {"the pool's file cut short",
       [] {
         const std::string text = PoolFile();
         // The key with its quotes takes 10 characters, then come a colon, a quote and the 3. The
         // cut at 13 falls before the closing quote, so sessions is lost while the entries sorted
         // before it survive.
         WritePool(text.substr(0, text.find(R"("sessions")") + 13));
       },
       "2026-12-01", R"({"a":1})", 0, all, "Data.txt is damaged"},
      {"a fact written as JSON rather than its text",
       [] { WritePool(Replaced(PoolFile(), R"("{\"a\":1}")", R"({"a":1})")); }, "2026-12-01", R"({"a":1})", 3, all, ""},
      {"an unreadable log in the pool's queue",
       [&] { WritePool(PoolFile(Replaced(PoolQueue(all), R"("event":"two")", R"("event":{"two")"))); },
       "2026-12-01",
       R"({"a":1})",
       3,
       {"one", "three"},
       "1 entries of the waiting analytics logs could not be read"},
      {"the pool's queue cut short",
       [&] {
         const std::string queue = PoolQueue(all);
         // Only the queue's text is cut, inside its third wrapper. The pool file around it stays
         // valid, so the facts are unharmed.
         WritePool(PoolFile(queue.substr(0, queue.find(R"("event":"three")"))));
       },
       "2026-12-01",
       R"({"a":1})",
       3,
       {"one", "two"},
       "1 entries of the waiting analytics logs could not be read"},
      {"an unreadable log in the journal",
       [] { WriteJournal("+0 " + WrapperText("one") + "\n+1 {\"$type\":\n+2 " + WrapperText("three") + "\n"); },
       "",
       "",
       0,
       {"one", "three"},
       "1 entries of the waiting analytics logs could not be read"},
      {"a journal cut short, with a delivery that cannot be read",
       [] {
         const std::string three = WrapperText("three");
         // "-0" takes out "one". "-1x" does not read as a delivery, so "two" keeps waiting. That
         // line and the halved third log make the 2 entries reported.
         WriteJournal("+0 " + WrapperText("one") + "\n+1 " + WrapperText("two") + "\n-0\n-1x\n+2 " +
                      three.substr(0, three.size() / 2));
       },
       "",
       "",
       0,
       {"two"},
       "2 entries of the waiting analytics logs could not be read"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    Driver driver({.application = TestApplication(), .firstScene = ""});
    damage.make();
    testing::internal::CaptureStderr();
    // The files are read again on restart, so stderr is captured from just before it. A crash
    // stands in for a regular stop, which could save the game's own state over the damage.
    driver.CrashAndRestart();
    const std::string told = testing::internal::GetCapturedStderr();
    VDataPool& pool = VDataPool::Instance();
    EXPECT_EQ(pool.GetOrDefault<std::string>("install", "-"), damage.install.empty() ? "-" : damage.install);
    // The default is a JSON string here, so its dump carries quotes.
    EXPECT_EQ(pool.GetOrDefault<engine::Json>("config", "-").dump(), damage.config.empty() ? "\"-\"" : damage.config);
    EXPECT_EQ(pool.GetOrDefault("sessions", 0), damage.sessions);
    EXPECT_EQ(WaitingEvents(), damage.waiting);
    if (damage.told.empty()) {
      EXPECT_THAT(told, Not(AnyOf(HasSubstr("damaged"), HasSubstr("could not be read"))));
    } else {
      EXPECT_THAT(told, HasSubstr(damage.told));
    }
  }
}

// An older build's folder keeps its waiting logs, each once, though a kill came before the pool's file forgot them.
TEST(OlderSdkData, TheQueueInThePoolJoinsTheJournalOnce) {
  Driver driver({.application = TestApplication(), .firstScene = ""});
  WritePool(PoolFile());
  driver.CrashAndRestart();
  const std::vector<std::string> all = {"one", "two", "three"};
  EXPECT_EQ(WaitingEvents(), all);
  // The logs have moved to the journal, and the pool's file no longer holds the queue.
  EXPECT_THAT(*platform::Files::Read(DataFolder::Path() / "data/Sdk/Data.txt"), Not(HasSubstr("Request_Queue")));

  // Puts the old queue back beside a journal that already has its logs, as after a kill between
  // the two writes. Each log must still be waiting once.
  WritePool(PoolFile());
  testing::internal::CaptureStderr();
  driver.CrashAndRestart();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("could not be read")));
  EXPECT_EQ(WaitingEvents(), all);
  EXPECT_EQ(VDataPool::Instance().GetOrDefault("sessions", 0), 3);
}

}  // namespace
}  // namespace varnok
