#include "platform/store.h"

#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "drive/temporary_folder.h"
#include "platform/files.h"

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
