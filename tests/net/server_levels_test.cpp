/*
 * Checks how levels sent by the server are fetched, stored, chosen for play and dropped, and how a
 * level is drawn as a preview. The held version and the digest of the test group's levels live in
 * Preferences, the levels themselves in files under ServerLevelFiles::Folder(). Both must agree,
 * so the tests look at what the game reports at its next check as well as at what it plays.
 */
#include "board/data/level_file.h"
#include "board/level_manager.h"
#include "board/sources/level_sources.h"
#include "drive/board.h"
#include "engine/device/preferences.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "support/levels.h"
#include "support/link_fixture.h"

namespace zantrix {
namespace {

using platform::Files;

class ThreadedServerLevels : public LinkTest {
 protected:
  // Encodes one fixed level with its target as a marker, so that TargetOfLevel can tell which file
  // was played: 702 is the plain level 2, 804 the test group's level 4.
  static std::string LevelText(int target) {
    const auto level = ParseLevel(kEveryKindOfCell, "from the server");
    level->totalHexRequired = target;
    return ServerLevelFiles::Encode(*level);
  }

  int TargetOfLevel(int number) {
    GoToLevel(*driver, number);
    driver->Settle();
    return LevelManager::Instance()->TotalHexRequired();
  }

  static int HeldVersion() { return Preferences::GetInt("VERSION_OF_LEVEL"); }
};

TEST_F(ThreadedServerLevels, AreFetchedAndPlayedWithTheTestGroupsFirst) {
  const TemporaryFolder folder;
  options.beforeStart = [&] {
    Files::Replace(folder.Path() / "level 2.txt", LevelText(702));
    Files::Replace(folder.Path() / "level 4.txt", LevelText(704));
    Files::Replace(folder.Path() / "level 1.txt", "garbage");
    Files::Replace(folder.Path() / "ab/None/level 4.txt", LevelText(804));
  };
  StartAndLogIn({"--levels", folder.Path()});
  // The version and the digest come in separate messages, so both have to be there before a level
  // is opened.
  Await([] { return HeldVersion() == 21 && Preferences::Has("MD5_TEXT_LEVELS"); });

  const Json check = Heard("cs_check_levels").at(0);
  EXPECT_EQ(check["last_version"], 20);
  EXPECT_EQ(check["max_level_of_client"], 400);
  EXPECT_EQ(TargetOfLevel(2), 702);
  EXPECT_EQ(TargetOfLevel(4), 804);
  // Garbage is passed over for a level from another source, whose target lies below the markers,
  // and the failure is reported.
  EXPECT_LT(TargetOfLevel(1), 700);
  EXPECT_EQ(AwaitHeard("cs_level_error")["level"], 1);

  // One that is there but cannot be read is reported as well.
  std::filesystem::create_directories(ServerLevelFiles::Folder() / ServerLevelFiles::Name(3));
  EXPECT_LT(TargetOfLevel(3), 700);
  // Searches all reports, since the one for level 1 is already among them.
  Await([&] { return std::ranges::count(Heard("cs_level_error"), Json(3), [](const Json& m) { return m["level"]; }); });
}

TEST_F(ThreadedServerLevels, ANewBuildDropsThem) {
  options.application.settings.push_back("app.version=1.0.9");
  StartAndLogIn();
  Deliver("sc_update_levels", {{"last_version", 35}, {"levels_data", {{{"level", 1}, {"levelData", "x"}}}}});
  // A version below the held one is refused whole: after the restart the highest level from the
  // server is still 1, not 2.
  Deliver("sc_update_levels", {{"last_version", 34}, {"levels_data", {{{"level", 2}, {"levelData", "x"}}}}});

  driver->Restart();
  Json check = AwaitHeard("cs_check_levels", 2);
  EXPECT_EQ(check["last_version"], 35);
  EXPECT_EQ(check["max_level_get_from_server"], 1);

  // As text 1.0.10 sorts before 1.0.9, so this also catches a check that compares the versions as
  // plain strings.
  driver->Options().application.settings.push_back("app.version=1.0.10");
  driver->Restart();
  check = AwaitHeard("cs_check_levels", 3);
  EXPECT_EQ(check["last_version"], 20);
  EXPECT_EQ(check["max_level_get_from_server"], 0);
}

TEST_F(ThreadedServerLevels, NothingIsNotedThatWasNotWrittenAndNoOtherFolderIsTouched) {
  StartAndLogIn();
  const Json levels = {{{"level", 1}, {"levelData", "x"}}};
  const auto bystander = ServerLevelFiles::Folder();
  // With a file in the folder's place no level can be written, so the version must stay at 20 or
  // the levels would never be asked for again.
  Files::Replace(bystander, "a file where the folder should be");
  Deliver("sc_update_levels", {{"last_version", 30}, {"levels_data", levels}});
  EXPECT_EQ(HeldVersion(), 20);

  // Taken as a folder name, a value such as .. would turn delete_all_old_txts loose outside the
  // group's own folder.
  for (const char* value : {"", ".", "..", "../server_levels"}) {
    Deliver(
        "sc_update_ab_levels",
        {{"ab_levels_value", value}, {"md5_text_levels", "d"}, {"delete_all_old_txts", true}, {"levels_data", levels}});
  }
  EXPECT_TRUE(Files::Read(bystander));
  EXPECT_FALSE(Preferences::Has("MD5_TEXT_LEVELS"));
}

using ServerPreview = ThreadedServerLevels;

TEST_F(ServerPreview, ComesBackAsAJpegOfTheBoard) {
  StartAndLogIn();
  Deliver("sc_get_level_preview", {{"level_data", "not a level"}});
  Send("sc_get_level_preview", {{"level_data", LevelText(100)}});
  const Json answer = AwaitHeard("cs_level_preview_rsp");
  EXPECT_EQ(answer["level_data"], LevelText(100));

  const auto bytes = answer["image"].get<std::vector<std::uint8_t>>();
  const std::string jpeg(bytes.begin(), bytes.end());
  EXPECT_TRUE(jpeg.starts_with("\xFF\xD8"));
  const platform::Bitmap picture = platform::DecodeImage(jpeg).value();
  EXPECT_EQ(IVec2(picture.width, picture.height), IVec2(300));
  int boardPixels = 0;
  // Counts the pixels whose first byte differs from the corner's by more than 40, a margin that
  // keeps JPEG noise out. More than 9000 of the 90000 must differ, so a blank picture fails.
  for (int i = 0; i < 300 * 300; ++i) boardPixels += std::abs(*picture.At(i % 300, i / 300) - *picture.At(0, 0)) > 40;
  EXPECT_GT(boardPixels, 300 * 300 / 10);
}

}  // namespace
}  // namespace zantrix
