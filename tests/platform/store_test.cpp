#include "platform/store.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/temporary_folder.h"
#include "platform/disk_faults.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

class StoreFile : public testing::Test {
 protected:
  static std::string LogOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }

  static auto OneLineWith(const char* text) {
    return testing::AllOf(HasSubstr(text), testing::MatchesRegex("[^\n]*\n"));
  }

  zantrix::TemporaryFolder folder;
  const fs::path file = folder.Path() / "data" / "test.db";
};

TEST_F(StoreFile, GivesBackEachKindAfterReopening) {
  const std::map<std::string, Store::Value> values = {{"integer", std::int64_t{-(1LL << 60)}},
                                                      {"whole real", 2.0},
                                                      {"digits", "007"s},
                                                      {"empty text", ""s},
                                                      {"'; DROP TABLE entries; --", "x"s},
                                                      {"nul\0key"s, "a\0\xff"s},
                                                      {"bytes", Store::Bytes{0, 255}},
                                                      {"no bytes", Store::Bytes{}}};
  {
    Store store(file);
    store.Set("digits", 1.5);
    store.Set("deleted", 1.5);
    store.Delete("deleted");
    for (const auto& [key, value] : values) store.Set(key, value);
  }

  Store store(file);
  for (const auto& [key, value] : values) EXPECT_EQ(store.Get(key), value) << key;
  EXPECT_EQ(store.Get<std::int64_t>("digits"), std::nullopt);
  EXPECT_FALSE(store.Has("deleted"));

  store.Clear();
  EXPECT_FALSE(Store(file).Has("integer"));
}

// A commit only adds to the journal beside the file, since folding the journal into the file takes too long for a
// frame: the file takes the commits when it is told to, or once the journal has grown large.
TEST_F(StoreFile, FoldsItsJournalIntoItWhenToldOrOnceTheJournalIsLarge) {
  Store store(file);
  Store::Bytes value(3000, 7);
  const fs::path copy = folder.Path() / "copy.db";
  const auto fileAloneHolds = [&](std::string_view key) {
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    return Store(copy).Has(key);
  };
  store.Set("first", value);
  EXPECT_FALSE(fileAloneHolds("first"));
  store.FoldJournal();
  EXPECT_TRUE(fileAloneHolds("first"));

  const fs::path journal = file.string() + "-wal";
  std::uintmax_t largest = 0;
  for (int i = 0; i < 6000; ++i) {
    value[0] = static_cast<std::uint8_t>(i);
    store.Set("again", value);
    largest = std::max(largest, fs::file_size(journal));
  }
  EXPECT_GT(largest, 1u << 20) << "folded at every commit";
  EXPECT_LT(largest, 20u << 20) << "never folded";
}

// A level loads within the save that ends the level before it: the fold that it asks for comes once that save has
// committed. A fold that fails then only slows the commits: it says so, and leaves the store to report a failed save.
TEST_F(StoreFile, AFoldAskedForWithinChangesMadeTogetherComesOnceTheyCommit) {
  Store store(file);
  const fs::path copy = folder.Path() / "copy.db";
  const auto fileAloneHolds = [&](std::string_view key) {
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    return Store(copy).Has(key);
  };
  store.Together([&] {
    store.Set("level", std::int64_t{2});
    store.FoldJournal();
    EXPECT_FALSE(Store(file).Has("level"));
  });
  EXPECT_TRUE(fileAloneHolds("level"));

  // The file is left long, its last pages free, so that the fold writes them where a short limit on the size of a
  // file refuses them and the journal is not refused.
  store.Set("first", std::string(300'000, 'x'));
  store.Set("last", std::string(300'000, 'x'));
  store.Delete("last");
  store.FoldJournal();
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit tight{.rlim_cur = 100'000, .rlim_max = room.rlim_max};
  const bool verbose = Log::Verbose();
  Log::SetVerbose(true);
  const std::string log = LogOf([&] {
    setrlimit(RLIMIT_FSIZE, &tight);
    store.Together([&] {
      store.Set("short", std::string(20'000, 'y'));
      store.FoldJournal();
    });
    setrlimit(RLIMIT_FSIZE, &room);
  });
  Log::SetVerbose(verbose);
  EXPECT_THAT(log, OneLineWith("Cannot fold"));
  EXPECT_THAT(log, testing::Not(HasSubstr("Cannot save")));
  EXPECT_TRUE(store.Keeps());
  EXPECT_TRUE(Store(file).Has("short"));
  store.FoldJournal();
  EXPECT_TRUE(fileAloneHolds("short")) << "the next fold tries again";
}

TEST_F(StoreFile, ChangesMadeTogetherAreWrittenAllOrNone) {
  Store store(file);
  store.Together([&] {
    store.Set("a", 1.0);
    EXPECT_FALSE(Store(file).Has("a"));
  });
  EXPECT_TRUE(Store(file).Has("a"));

  // The disk has room for the first change only.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit tight{200'000, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  store.Together([&] {
    store.Delete("a");
    store.Set("b", std::string(1'000'000, 'x'));
  });
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_TRUE(Store(file).Has("a"));

  store.Set("c", 1.0);
  EXPECT_FALSE(Store(file).Has("a"));
  EXPECT_TRUE(Store(file).Has("b"));
}

TEST_F(StoreFile, EveryCommitIsSeenBeforeItIsMade) {
  std::vector<long> counts;
  std::vector<bool> saved;
  Store::WatchCommits([&](long count) {
    counts.push_back(count);
    // The first commit makes the file.
    if (counts.size() > 1) saved.push_back(Store(file).Has("b"));
  });
  {
    Store store(file);  // Makes the file.
    store.Set("a", 1.0);
    store.Together([&] {
      store.Set("b", 2.0);
      store.Delete("a");
    });
    store.Delete("missing");
    store.Clear();
  }
  Store::WatchCommits({});
  Store(file).Set("c", 3.0);

  ASSERT_EQ(counts.size(), 4);
  for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_EQ(counts[i], counts[0] + long(i));
  EXPECT_THAT(saved, testing::ElementsAre(false, false, true)) << "each commit is seen before it is made";
}

/// Counts the commits made while it lives.
class CommitCount {
 public:
  CommitCount() {
    Store::WatchCommits([this](long) { ++count; });
  }
  ~CommitCount() { Store::WatchCommits({}); }
  int Take() { return std::exchange(count, 0); }

 private:
  int count = 0;
};

TEST_F(StoreFile, ChangesOfEveryTableMadeTogetherAreOneCommitAndAThrowUndoesThem) {
  const std::vector<Store::Table> tables = {{"documents"}, {"preferences"}};
  {
    Store store(file, tables);
    store.In(0).Set("kept", "a"s);
    store.In(1).Set("doomed", 1.0);
    CommitCount commits;
    store.Together([&] {
      store.In(0).Set("record", "b"s);
      store.Together([&] { store.In(1).Set("level", Store::Bytes{1, 2}); });
      store.In(1).Delete("doomed");
    });
    EXPECT_EQ(commits.Take(), 1);

    // A throw undoes what the call that it leaves changed, nested calls included, and only that.
    store.Together([&] {
      store.In(1).Set("first", 1.0);
      EXPECT_THROW(store.Together([&] {
        store.In(0).Set("record", "c"s);
        store.In(0).Delete("kept");
        store.In(1).Clear();
        store.Together([&] { store.In(1).Set("inner", 2.0); });
        throw std::runtime_error("fails");
      }),
                   std::runtime_error);
      EXPECT_EQ(store.In(0).Get<std::string>("record"), "b");
      EXPECT_TRUE(store.In(1).Has("level"));
      EXPECT_FALSE(store.In(1).Has("inner"));
    });
    EXPECT_EQ(commits.Take(), 1);
    EXPECT_THROW(store.Together([&] {
      store.In(0).Set("record", "d"s);
      throw std::runtime_error("fails");
    }),
                 std::runtime_error);
    EXPECT_EQ(commits.Take(), 0) << "nothing is left to write";
    EXPECT_TRUE(store.Keeps());
    EXPECT_EQ(store.In(0).Get<std::string>("record"), "b");
  }

  const Store store(file, tables);
  EXPECT_EQ(store.In(0).Get<std::string>("record"), "b");
  EXPECT_EQ(store.In(0).Get<std::string>("kept"), "a");
  EXPECT_EQ(store.In(1).Get<Store::Bytes>("level"), (Store::Bytes{1, 2}));
  EXPECT_EQ(store.In(1).Get<double>("first"), 1.0);
  EXPECT_FALSE(store.In(1).Has("doomed"));
  EXPECT_FALSE(store.In(1).Has("inner"));
}

/// A data folder as builds with a file for each key space left it.
/// Runs `run` in a child process that is killed just before its `count`-th commit, counted from where `run` calls the
/// `countFromHere` that it is given, whatever commits came before in this process. False when the child ended first.
bool KilledAtCommit(long count, const std::function<void(const std::function<void()>& countFromHere)>& run) {
  const pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stderr);
    run([count] {
      // Shared, since the store calls a copy of its watcher.
      Store::WatchCommits([count, seen = std::make_shared<long>(0)](long) {
        if (++*seen == count) raise(SIGKILL);
      });
    });
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

class FolderOfTwoFiles : public StoreFile {
 protected:
  const fs::path documents = folder.Path() / "data" / "store.db";
  const fs::path preferences = folder.Path() / "data" / "preferences.db";
  const std::vector<Store::Table> tables = {{"entries"}, {"preferences", preferences}};

  /// Writes the file with raw calls. With `journal`, it is copied with the journal that a kill leaves beside it.
  static void WriteOldFile(const fs::path& path, const std::map<std::string, std::string>& values, bool journal) {
    const fs::path draft = path.string() + ".draft";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(draft.c_str(), &database), SQLITE_OK);
    const std::string setUp =
        "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
        "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value);";
    ASSERT_EQ(sqlite3_exec(database, setUp.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    for (const auto& [key, value] : values) {
      const std::string insert = fmt::format("INSERT INTO entries VALUES ('{}', '{}')", key, value);
      ASSERT_EQ(sqlite3_exec(database, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    if (!journal) sqlite3_exec(database, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    fs::copy_file(draft, path);
    if (journal) fs::copy_file(draft.string() + "-wal", path.string() + "-wal");
    sqlite3_close(database);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(draft.string() + suffix);
  }

  /// `damaged` is cut in half, past the values that count.
  void WriteFolder(const fs::path& damaged = {}) {
    fs::remove_all(documents.parent_path());
    fs::create_directories(documents.parent_path());
    const std::map<std::string, std::string> filler = {{"late", std::string(50'000, 'x')}};
    std::map<std::string, std::string> record = {{"keyClientData", "{\"level\": 30}"}};
    std::map<std::string, std::string> settings = {{"has_saved_level", "1"},
                                                   {"key_config_20_app_1.0_level_30", "board"}};
    (damaged == documents ? record : settings).merge(std::map(filler));
    WriteOldFile(documents, record, damaged != documents);
    WriteOldFile(preferences, settings, damaged != preferences);
    if (!damaged.empty()) fs::resize_file(damaged, fs::file_size(damaged) / 2);
  }

  /// Opens the folder in a child that is killed at the `count`-th commit. False when it ended before.
  bool KilledAtCommit(long count) {
    return platform::KilledAtCommit(count, [&](const std::function<void()>& countFromHere) {
      countFromHere();
      const Store store(documents, tables);
    });
  }

  void ExpectAllThere(const Store& store) {
    EXPECT_EQ(store.In(0).Get<std::string>("keyClientData"), "{\"level\": 30}");
    EXPECT_EQ(store.In(1).Get<std::string>("has_saved_level"), "1");
    EXPECT_EQ(store.In(1).Get<std::string>("key_config_20_app_1.0_level_30"), "board");
  }
};

TEST_F(FolderOfTwoFiles, MovesInWholeThoughKilledAtAnyCommitOnTheWay) {
  WriteFolder();
  long count = 1;
  while (KilledAtCommit(count)) ++count;
  EXPECT_GE(count, 2) << "the move is a commit";

  const std::string log = LogOf([&] {
    const Store store(documents, tables);
    ExpectAllThere(store);
    EXPECT_FALSE(store.In(0).LostSome());
    EXPECT_FALSE(store.In(1).LostSome());
  });
  EXPECT_EQ(log, "");
  for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(preferences.string() + suffix)) << suffix;
}

TEST_F(FolderOfTwoFiles, KeepsWhatCanBeReadOfADamagedFileThoughKilledAtAnyCommit) {
  for (const fs::path& damaged : {documents, preferences}) {
    SCOPED_TRACE(damaged.filename());
    WriteFolder(damaged);
    const std::string log = LogOf([&] {
      const Store store(documents, tables);
      ExpectAllThere(store);
      EXPECT_EQ(store.In(0).LostSome(), damaged == documents);
      EXPECT_TRUE(store.In(1).LostSome());
    });
    EXPECT_THAT(log, OneLineWith("is damaged"));
    EXPECT_TRUE(fs::exists(damaged.string() + ".damaged"));
    EXPECT_FALSE(fs::exists(preferences));

    WriteFolder(damaged);
    long count = 1;
    LogOf([&] {
      while (KilledAtCommit(count)) ++count;
    });
    EXPECT_EQ(LogOf([&] { ExpectAllThere(Store(documents, tables)); }), "");
    EXPECT_FALSE(fs::exists(preferences));
  }
}

// An older file that another copy of the game holds cannot be read yet: it stays, and is moved in whole by the first
// commit that finds it free, while what the game changes meanwhile is held. What could be read of it meanwhile gives
// way to what it holds.
TEST_F(FolderOfTwoFiles, AnOlderFileThatCannotBeReadYetStaysUntilItIsMovedInWhole) {
  WriteFolder();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(preferences.c_str(), &holder), SQLITE_OK);
  // The file itself keeps the first board, and the journal, which cannot be read while the file is held, the second.
  const char* hold =
      "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA locking_mode = EXCLUSIVE;"
      "UPDATE entries SET value = 'second board' WHERE key = 'key_config_20_app_1.0_level_30'";
  ASSERT_EQ(sqlite3_exec(holder, hold, nullptr, nullptr, nullptr), SQLITE_OK);
  {
    std::optional<Store> store;
    const std::string log = LogOf([&] {
      store.emplace(documents, tables);
      store->In(1).Set("new", "setting"s);
      // What the game changes meanwhile in what the older file holds stays changed once the file moves in.
      store->In(1).Set("has_saved_level", "0"s);
      store->In(1).Delete("late");
    });
    EXPECT_THAT(log, OneLineWith("Cannot save"));
    EXPECT_TRUE(fs::exists(preferences));
    EXPECT_FALSE(store->Keeps());
    EXPECT_EQ(store->In(0).Get<std::string>("keyClientData"), "{\"level\": 30}");

    sqlite3_close(holder);
    store->FoldJournal();
    EXPECT_TRUE(store->Keeps());
    EXPECT_FALSE(fs::exists(preferences));
  }
  const Store store(documents, tables);
  EXPECT_EQ(store.In(0).Get<std::string>("keyClientData"), "{\"level\": 30}");
  EXPECT_EQ(store.In(1).Get<std::string>("has_saved_level"), "0");
  EXPECT_FALSE(store.In(1).Has("late"));
  EXPECT_EQ(store.In(1).Get<std::string>("key_config_20_app_1.0_level_30"), "second board");
  EXPECT_EQ(store.In(1).Get<std::string>("new"), "setting");
  EXPECT_FALSE(store.In(1).LostSome());
}

// Whether the older file was damaged is known at every later start, so that a kill between the move's commit and the
// renames that set the file aside never has it removed.
TEST_F(FolderOfTwoFiles, ADamagedOlderFileIsSetAsideThoughKilledAfterItsMoveCommitted) {
  WriteFolder(preferences);
  const std::string damaged = preferences.string() + ".damaged";
  LogOf([&] { const Store store(documents, tables); });
  ASSERT_TRUE(fs::exists(damaged));
  const std::string contents = *Files::Read(damaged);
  // As a kill leaves the folder before the renames, and between them.
  for (const bool journalMoved : {false, true}) {
    SCOPED_TRACE(journalMoved);
    if (journalMoved) {
      Files::Replace(preferences.string() + "-wal", "journal");
    } else {
      fs::rename(damaged, preferences);
    }
    EXPECT_EQ(LogOf([&] { ExpectAllThere(Store(documents, tables)); }), "");
    EXPECT_EQ(Files::Read(damaged), contents);
    EXPECT_FALSE(fs::exists(preferences));
    EXPECT_FALSE(fs::exists(preferences.string() + "-wal"));
    EXPECT_EQ(Files::Read(damaged + "-wal"), journalMoved ? std::optional<std::string>("journal") : std::nullopt);
  }
}

TEST_F(StoreFile, ADamagedFileIsSetAsideAndWhatIsLeftOfItKept) {
  {
    Store store(file);
    store.Set("early", "saved"s);
    store.Set("late", std::string(50'000, 'x'));
  }
  const std::string whole = *Files::Read(file);
  const struct {
    std::string contents;
    bool keepsEarly;
  } cases[] = {{std::string(5000, '?'), false}, {whole.substr(0, whole.size() / 2), true}};

  for (const auto& [contents, keepsEarly] : cases) {
    Files::Replace(file, contents);
    EXPECT_THAT(LogOf([&] { Store(file).Set("new", "saved"s); }), OneLineWith("is damaged"));
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), contents);

    const Store store(file);
    EXPECT_TRUE(store.Has("new"));
    EXPECT_EQ(store.Has("early"), keepsEarly);
  }
}

TEST_F(StoreFile, SavesAgainWhicheverBytesWereGarbled) {
  {
    Store store(file);
    for (int i = 0; i < 40; ++i) store.Set(std::to_string(i), std::string(i * 10, 'x'));
  }
  const std::string whole = *Files::Read(file);
  std::mt19937 random(1);
  for (int round = 0; round < 60; ++round) {
    // The start of a page is where its structure is, and the start of the first is the file's header.
    std::string garbled = whole;
    garbled[random() % (whole.size() / 4096) * 4096 + random() % 120] = static_cast<char>(random());
    if (round < 24) garbled[round] = '\x7f';
    Files::Replace(file, garbled, Files::Flush::Later);

    LogOf([&] { Store(file).Set("new", "saved"s); });
    EXPECT_TRUE(Store(file).Has("new")) << "round " << round;
  }
}

TEST_F(StoreFile, ChangesMadeOnAFullDiskAreWrittenOnceThereIsRoom) {
  Store store(file);
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  const rlimit full{.rlim_cur = fs::file_size(file.string() + "-wal"), .rlim_max = room.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);

  const std::string log = LogOf([&] {
    setrlimit(RLIMIT_FSIZE, &full);
    store.Set("first", "a"s);
    store.Set("second", "b"s);
    setrlimit(RLIMIT_FSIZE, &room);
  });
  EXPECT_THAT(log, OneLineWith("Cannot save"));
  EXPECT_TRUE(store.Has("first"));
  EXPECT_FALSE(Store(file).Has("first"));

  store.Set("third", "c"s);
  for (const auto* key : {"first", "second", "third"}) EXPECT_TRUE(Store(file).Has(key)) << key;
}

/// Fills the disk for as long as it lives.
struct FullDisk {
  FullDisk() { DiskFaults::SetFull(true); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { DiskFaults::SetFull(false); }
};

/// A store that the disk failed while it held changes.
class FailingCommits : public StoreFile {
 protected:
  void SetUp() override {
    fs::remove_all(file.parent_path());
    Store store(file);
    store.Set("kept", std::int64_t{1});
    store.Set("gone", std::int64_t{1});
  }

  /// Changes made while commits fail: one on its own, and two together.
  static void ChangeOnAFullDisk(Store& store) {
    store.Set("coin", std::int64_t{1000});
    store.Together([&] {
      store.Set("coin", std::int64_t{1500});
      store.Delete("gone");
    });
  }

  static bool HoldsAllChanges(const Store& store) {
    return store.Get<std::int64_t>("kept") == 1 && store.Get<std::int64_t>("coin") == 1500 && !store.Has("gone");
  }
  static bool HoldsNoChange(const Store& store) {
    return store.Get<std::int64_t>("kept") == 1 && !store.Has("coin") && store.Get<std::int64_t>("gone") == 1;
  }
};

TEST_F(FailingCommits, WhatWasHeldIsWrittenWholeByTheFirstCommitOrFoldOnceThereIsRoom) {
  // A pause folds the journal.
  enum class WrittenBy { Change, Together, Fold, Close };
  const struct {
    bool opensOnFullDisk;
    WrittenBy writtenBy;
  } cases[] = {{false, WrittenBy::Change}, {false, WrittenBy::Together}, {false, WrittenBy::Fold},
               {false, WrittenBy::Close},  {true, WrittenBy::Change},    {true, WrittenBy::Together},
               {true, WrittenBy::Fold},    {true, WrittenBy::Close}};
  for (const auto& [opensOnFullDisk, writtenBy] : cases) {
    SCOPED_TRACE(testing::Message() << "opened on a full disk " << opensOnFullDisk << ", written by "
                                    << static_cast<int>(writtenBy));
    SetUp();
    {
      std::optional<FullDisk> full;
      if (opensOnFullDisk) full.emplace();
      std::optional<Store> store;
      const std::string log = LogOf([&] {
        store.emplace(file);
        if (!full) full.emplace();
        ChangeOnAFullDisk(*store);
        // A pause while the disk is full writes nothing, and loses nothing.
        store->FoldJournal();
      });
      EXPECT_THAT(log, OneLineWith("Cannot save"));
      EXPECT_TRUE(HoldsAllChanges(*store)) << "held in memory";
      EXPECT_FALSE(store->Keeps());
      full.reset();
      EXPECT_FALSE(store->Keeps()) << "not written yet";
      EXPECT_TRUE(HoldsNoChange(Store(file)));

      switch (writtenBy) {
        case WrittenBy::Change:
          store->Set("kept", std::int64_t{1});
          break;
        case WrittenBy::Together:
          store->Together([] {});
          break;
        case WrittenBy::Fold:
          store->FoldJournal();
          break;
        case WrittenBy::Close:
          EXPECT_EQ(LogOf([&] { store.reset(); }), "");
          break;
      }
      if (store) {
        EXPECT_TRUE(store->Keeps());
        EXPECT_TRUE(HoldsAllChanges(Store(file)));
      }
    }
    EXPECT_TRUE(HoldsAllChanges(Store(file)));
  }
}

// The file that a first start on a full disk makes holds nothing yet, so that writing it replaces nothing: the run
// saves once there is room, and a later start finds no loss in it.
TEST_F(FailingCommits, AFirstStartOnAFullDiskSavesOnceThereIsRoom) {
  for (const bool roomInTheRun : {true, false}) {
    SCOPED_TRACE(roomInTheRun);
    fs::remove_all(file.parent_path());
    {
      std::optional<Store> store;
      std::optional<FullDisk> full(std::in_place);
      EXPECT_THAT(LogOf([&] {
                    store.emplace(file);
                    ChangeOnAFullDisk(*store);
                  }),
                  OneLineWith("Cannot save"));
      if (!roomInTheRun) continue;
      full.reset();
      store->FoldJournal();
      EXPECT_TRUE(store->Keeps());
    }
    std::optional<Store> reopened;
    EXPECT_EQ(LogOf([&] { reopened.emplace(file); }), "");
    EXPECT_FALSE(reopened->LostSome());
    EXPECT_EQ(reopened->Get<std::int64_t>("coin"), roomInTheRun ? std::optional<std::int64_t>(1500) : std::nullopt);
  }
}

/// Sets `key` in a child that is killed at once, which leaves the commit in the journal only.
void SetAndKill(const fs::path& file, const std::string& key) {
  const pid_t child = fork();
  if (child == 0) {
    Store store(file);
    store.Set(key, std::int64_t{1});
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);
}

// A game killed after its last commits leaves them in the journal, which a start on a full disk reads without the
// shared memory that it cannot make, so that what it writes once there is room builds on them.
TEST_F(FailingCommits, AStartOnAFullDiskReadsTheCommitsThatAKillLeftInTheJournal) {
  SetAndKill(file, "late");
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
  {
    const FullDisk full;
    std::optional<Store> store;
    EXPECT_THAT(LogOf([&] { store.emplace(file); }), OneLineWith("Cannot save"));
    EXPECT_EQ(store->Get<std::int64_t>("late"), 1);
    EXPECT_EQ(store->Get<std::int64_t>("kept"), 1);
  }
  EXPECT_EQ(Store(file).Get<std::int64_t>("late"), 1);
}

// Whatever commit a kill comes before, while the disk is full or once it has room again, the next start finds the
// changes all made or none.
TEST_F(FailingCommits, AKillAtAnyCommitLeavesTheChangesAllMadeOrNone) {
  int made = 0;
  for (long kill = 1;; ++kill) {
    SetUp();
    const bool killed = platform::KilledAtCommit(kill, [&](const std::function<void()>& countFromHere) {
      countFromHere();
      Store store(file);
      {
        const FullDisk full;
        ChangeOnAFullDisk(store);
        store.FoldJournal();
      }
      store.FoldJournal();
      store.Set("late", std::int64_t{1});
    });
    const Store store(file);
    SCOPED_TRACE(kill);
    EXPECT_TRUE(HoldsNoChange(store) || HoldsAllChanges(store));
    if (HoldsAllChanges(store)) ++made;
    if (!killed) {
      EXPECT_TRUE(HoldsAllChanges(store) && store.Has("late"));
      break;
    }
  }
  EXPECT_GE(made, 2) << "killed once the held changes were written, and not killed";
}

// An older folder that a full disk keeps from moving in at the start moves in with the first commit once there is room,
// and a save made meanwhile in both tables stays one: a kill at any commit leaves it all made or none.
TEST_F(FolderOfTwoFiles, ASaveHeldWhileTheOlderFileCouldNotMoveInIsWrittenWholeWithTheMove) {
  const std::string board = "key_config_20_app_1.0_level_30";
  int made = 0;
  for (long kill = 1;; ++kill) {
    WriteFolder();
    const bool killed = platform::KilledAtCommit(kill, [&](const std::function<void()>& countFromHere) {
      std::optional<Store> store;
      {
        const FullDisk full;
        store.emplace(documents, tables);
        store->Together([&] {
          store->In(0).Set("keyClientData", "{\"level\": 31}"s);
          store->In(1).Delete(board);
        });
      }
      countFromHere();
      store->FoldJournal();
    });
    SCOPED_TRACE(kill);
    std::optional<Store> store;
    LogOf([&] { store.emplace(documents, tables); });
    const bool before = store->In(0).Get<std::string>("keyClientData") == "{\"level\": 30}" && store->In(1).Has(board);
    const bool after = store->In(0).Get<std::string>("keyClientData") == "{\"level\": 31}" && !store->In(1).Has(board);
    EXPECT_TRUE(before || after);
    EXPECT_EQ(store->In(1).Get<std::string>("has_saved_level"), "1");
    made += after;
    if (!killed) {
      EXPECT_TRUE(after);
      break;
    }
  }
  EXPECT_GE(made, 1);
}

/// A filesystem of its own, small enough to fill, in a child process whose view of the mounts is its own, so that it
/// goes with the child however the child ends. A user other than root mounts it in a user namespace of its own.
class SmallDisk {
 public:
  /// Runs `scenario` in the child, and fails the test when the scenario fails there or the disk cannot be mounted.
  static void Run(const std::function<void(SmallDisk&)>& scenario) {
    const zantrix::TemporaryFolder root;
    const pid_t child = fork();
    if (child == 0) {
      if (const std::string failed = Mount(root.Path()); !failed.empty()) {
        ADD_FAILURE() << "cannot mount a small disk: " << failed;
        _exit(1);
      }
      SmallDisk disk(root.Path());
      scenario(disk);
      _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the scenario failed in the child";
  }

  const fs::path& Path() const { return root; }

  /// Takes all the room that is left.
  void Fill() {
    std::FILE* filler = std::fopen(FillerPath().c_str(), "wb");
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }
  void MakeRoom() { fs::remove(FillerPath()); }

 private:
  explicit SmallDisk(fs::path root) : root(std::move(root)) {}

  /// Gives this process mounts of its own and a small filesystem at `at`; says what failed, or nothing.
  static std::string Mount(const fs::path& at) {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (user != 0) {
      // Root of a user namespace of its own, which may mount in the mount namespace that it makes.
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return fmt::format("unshare: {}", std::strerror(errno));
      const auto write = [](const char* file, const std::string& text) {
        std::FILE* map = std::fopen(file, "w");
        const bool written = map && std::fputs(text.c_str(), map) >= 0;
        return map && std::fclose(map) == 0 && written;
      };
      if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
          !write("/proc/self/gid_map", fmt::format("0 {} 1", group))) {
        return "cannot map the user into its namespace";
      }
    } else if (unshare(CLONE_NEWNS) != 0) {
      return fmt::format("unshare: {}", std::strerror(errno));
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("zantrix-test", at.c_str(), "tmpfs", 0, "size=1m") != 0) {
      return fmt::format("mount: {}", std::strerror(errno));
    }
    return {};
  }
  fs::path FillerPath() const { return root / "filler"; }

  fs::path root;
};

// A disk that is full as the game starts, after a run that closed, leaves SQLite's shared memory beside the file a few
// bytes long, and the connection cannot be made: the store makes it once there is room. After a run that was killed,
// the start reads what the kill left in the journal.
TEST_F(StoreFile, ARealDiskThatFillsAndEmptiesTakesWhatWasHeldOnceThereIsRoom) {
  const struct {
    bool killedBefore;
    bool fullAtStart;
  } cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
  for (const auto& [killedBefore, fullAtStart] : cases) {
    SCOPED_TRACE(testing::Message() << "killed before " << killedBefore << ", full at start " << fullAtStart);
    SmallDisk::Run([&](SmallDisk& disk) {
      const fs::path small = disk.Path() / "data" / "store.db";
      Store(small).Set("earlier", "run"s);
      if (killedBefore) SetAndKill(small, "late");
      if (fullAtStart) disk.Fill();
      {
        std::optional<Store> store;
        const std::string log = LogOf([&] {
          store.emplace(small);
          if (!fullAtStart) disk.Fill();
          store->Set("coin", std::int64_t{1000});
        });
        EXPECT_THAT(log, OneLineWith("Cannot save"));
        EXPECT_FALSE(store->Keeps());
        EXPECT_EQ(store->Has("late"), killedBefore);
        disk.MakeRoom();
        store->Set("level", std::int64_t{2});
        EXPECT_TRUE(store->Keeps());
        const Store other(small);
        EXPECT_EQ(other.Get<std::int64_t>("coin"), 1000);
        EXPECT_EQ(other.Get<std::int64_t>("level"), 2);
      }
      const Store reopened(small);
      EXPECT_EQ(reopened.Get<std::string>("earlier"), "run");
      EXPECT_EQ(reopened.Has("late"), killedBefore);
      EXPECT_EQ(reopened.Get<std::int64_t>("coin"), 1000);
    });
  }
}

TEST_F(StoreFile, AReadOnlyFolderIsStillRead) {
  Store(file).Set("level", "12"s);
  fs::permissions(folder.Path(), fs::perms(0711));
  fs::permissions(file.parent_path(), fs::perms(0555));
  fs::permissions(file, fs::perms(0444));

  const std::string log = LogOf([&] {
    // Permissions do not bind root.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    {
      Store store(file);
      EXPECT_EQ(store.Get<std::string>("level"), "12");
      store.Set("level", "13"s);
      store.Set("coin", "5"s);
      EXPECT_EQ(store.Get<std::string>("level"), "13");
    }
    ASSERT_EQ(seteuid(user), 0);
  });
  fs::permissions(file.parent_path(), fs::perms::owner_all);

  EXPECT_THAT(log, OneLineWith("Cannot save"));
  EXPECT_THAT(log, HasSubstr("(Permission denied)"));
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST_F(StoreFile, AFileThatWasEmptiedSaysThatWhatItHeldIsLost) {
  EXPECT_EQ(LogOf([&] { Store(file).Set("level", "12"s); }), "") << "a new file is no loss";
  fs::resize_file(file, 0);

  EXPECT_THAT(LogOf([&] { Store(file).Set("coin", "5"s); }), OneLineWith("was empty"));
  EXPECT_EQ(LogOf([&] { EXPECT_EQ(Store(file).Get<std::string>("coin"), "5"); }), "");
}

TEST_F(StoreFile, AFileThatCannotBeOpenedIsNamedWithTheReasonAndTheGameGoesOn) {
  fs::create_directories(file);
  const std::string log = LogOf([&] {
    Store store(file);
    store.Set("level", "12"s);
    EXPECT_EQ(store.Get<std::string>("level"), "12");
  });
  EXPECT_THAT(log, OneLineWith("Cannot open"));
  EXPECT_THAT(log, HasSubstr("(Is a directory)"));
  EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
}  // namespace platform
