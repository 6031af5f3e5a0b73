/*
 * Exercises the tools for developers: the console that a whitelisted device gets, its two ways of
 * jumping to a level, and the converter of level files. OpenConsole has to come first in the
 * console tests, since it whitelists the device and restarts the game.
 */
#include <gtest/gtest.h>

#include "board/data/level_file.h"
#include "board/sources/level_sources.h"
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/device/device.h"
#include "level/debug/debug_console.h"
#include "level/debug/device_info.h"
#include "level/debug/level_tools.h"
#include "player/database.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class DebugTools : public LevelTest {
 protected:
  void OpenConsole() {
    Start();
    ASSERT_FALSE(Scenes::Find<DebugConsole>()) << "the device is not on the whitelist yet";
    ASSERT_FALSE(Log::Verbose());
    // The identifier is put second in the list, so a match on the first entry alone would not do.
    // The restart makes the game take up the new configuration.
    driver->Options().config = {fmt::format(R"(whiteList="other,{}")", ShowDeviceInfo::GetDeviceUniqueIdentifier())};
    driver->Restart();
    driver->Settle();
    Tap(*driver, "Handle");
  }
  void Enter(std::string_view field, std::string_view text, std::string_view button) {
    Tap(*driver, field);
    TypeText(*driver, text);
    TapAndSettle(button);
  }
};

TEST_F(DebugTools, TheConsoleOfAWhitelistedDeviceJumpsToALevel) {
  OpenConsole();
  Tap(*driver, "Copy");
  EXPECT_EQ(Device::Clipboard(), ShowDeviceInfo::GetDeviceUniqueIdentifier());
  // Zero, a negative number, trailing letters, no number and a wrong word must each leave the
  // player at level 1.
  for (const auto* refused : {"level 0", "level -3", "level 3x", "level", "levels 3"}) {
    Enter("Command", refused, "RUN");
    EXPECT_EQ(Database::Level(), 1) << refused;
  }
  Enter("Command", "level 3", "RUN");
  EXPECT_EQ(Database::Level(), 3);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 3);

  // The console shows the whole log while it is there, and only then.
  EXPECT_TRUE(Log::Verbose());
  driver->Options().config.clear();
  driver->Restart();
  EXPECT_FALSE(Log::Verbose());
}

TEST_F(DebugTools, TheLevelDesignButtonOpensTheTypedLevelOrElseThePlayers) {
  OpenConsole();
  Enter("LevelNumber", "6", "OpenLevel");
  EXPECT_EQ(Manager().CurrentLevelIndex(), 6);
  Tap(*driver, "Handle");
  // Zero names no level, so the player's own opens, which is 6 after the jump above.
  Enter("LevelNumber", "0", "OpenLevel");
  EXPECT_EQ(Manager().CurrentLevelIndex(), 6);
}

using LevelConversion = SceneTest;

TEST_F(LevelConversion, GivesTheTextThatTheGameReadsFromTheServer) {
  auto& converter = Node::Create("Converter").Add<LevelConverter>();
  // Convert and Decode have to agree on the format, so the text is read back the way the game
  // would read it.
  converter.Convert("spring", *ParseLevel(kEveryKindOfCell, "level 7"));
  const auto level = ServerLevelFiles::Decode(converter.GetText());
  EXPECT_EQ(level->name, "spring_level 7 (Level)");
  EXPECT_EQ(level->map->Tiles.size(), 19);
}

}  // namespace
}  // namespace zantrix
