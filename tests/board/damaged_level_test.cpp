#include <random>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "board/level_manager.h"
#include "drive/board.h"
#include "drive/temporary_folder.h"
#include "drive/widgets.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "framework/popups/noti_popup.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

namespace fs = std::filesystem;

constexpr auto kLevelLost = "Your level in progress was damaged";
constexpr auto kSettingsLost = "Some of your settings were lost";
constexpr int kLevel = 30;
constexpr int kCoins = 500;
constexpr int kHammers = 5;

std::string BoardKey() { return "key_config_0.0.1_app_" + Device::AppVersion() + "_level_" + std::to_string(kLevel); }

Preferences::Bytes StoredBoard() { return Preferences::GetBytes(BoardKey()).value(); }

/// One way in which a disk damages the level in progress.
struct Damage {
  std::string_view name;
  /// Run in the game, which is then killed. Null for none.
  std::function<void()> inGame;
  /// Run on the data folder once the game has stopped. Null for none.
  std::function<void(const fs::path& folder)> onDisk;
  /// What the player is told, once.
  const char* told;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"the board as random bytes",
     [] {
       std::mt19937 bytes(29);
       Preferences::Bytes board(StoredBoard().size());
       for (auto& byte : board) byte = static_cast<std::uint8_t>(bytes());
       Preferences::SetBytes(BoardKey(), board);
     },
     {},
     kLevelLost},
    {"the board cut in half",
     [] {
       Preferences::Bytes board = StoredBoard();
       board.resize(board.size() / 2);
       Preferences::SetBytes(BoardKey(), board);
     },
     {},
     kLevelLost},
    {"the board cut to its last byte",
     [] {
       Preferences::Bytes board = StoredBoard();
       board.pop_back();
       Preferences::SetBytes(BoardKey(), board);
     },
     {},
     kLevelLost},
    // As a tool that edits the file may leave it.
    {"the board as random text",
     [] {
       std::mt19937 characters(29);
       std::string board(StoredBoard().size(), ' ');
       for (char& character : board) character = static_cast<char>(' ' + characters() % 95);
       Preferences::SetString(BoardKey(), board);
     },
     {},
     kLevelLost},
    {"the flag as text", [] { Preferences::SetString("has_saved_level", "1"); }, {}, kLevelLost},
    // The level in progress is one of the settings that the table held.
    {"the preferences table dropped",
     {},
     [](const fs::path& folder) {
       sqlite3* database = nullptr;
       ASSERT_EQ(sqlite3_open((folder / "store.db").c_str(), &database), SQLITE_OK);
       const int result = sqlite3_exec(database, "DROP TABLE preferences", nullptr, nullptr, nullptr);
       sqlite3_close(database);
       ASSERT_EQ(result, SQLITE_OK);
     },
     kSettingsLost},
};

class DamagedLevel : public GameTest, public testing::WithParamInterface<Damage> {
 protected:
  DamagedLevel() {
    // Every notice that comes up, once each time, at whatever frame: news of a loss comes at the first screen that the
    // player sees.
    options.afterFrame = [this](auto) {
      std::string shown;
      for (const Ref<Node>& popUp : PopUp::Shown()) {
        if (const auto notice = popUp->Get<NotiPopUp>()) shown = popUp->GetAllInChildren<Text>().front()->GetText();
      }
      if (!shown.empty() && shown != showing) told.push_back(shown);
      showing = shown;
    };
  }

  /// Goes from the home screen to the player's level, as the player does.
  void Play() {
    driver->Settle();
    TapAndSettle("PLAY");
  }

  /// The stacks of the board, cell by cell.
  static Json Board() {
    const Json level = DescribeLevel();
    Json stacks = Json::array();
    for (const Json& cell : level["cells"]) stacks.push_back(cell["stack"]);
    return stacks;
  }

  std::vector<std::string> told;
  std::string showing;
};

TEST_P(DamagedLevel, BeginsAfreshKeepsTheRecordAndTellsThePlayerOnce) {
  const Damage& damage = GetParam();
  const TemporaryFolder folder;
  options.application.launch.dataFolder = folder.Path();
  Start();
  Database::SetLevel(kLevel);
  Database::SetCoin(kCoins);
  Database::SetHammerAmount(kHammers);
  Play();
  // The hammer is given at this level, with a popup that comes first.
  TapAndSettle("Claim");
  const Json fresh = Board();
  const auto& cells = LevelManager::CurrentBoard()->TileEntities();
  const auto open = std::ranges::find_if(cells, [](const auto& cell) { return cell->Available() && cell->Empty(); });
  ASSERT_NE(open, cells.end());
  Drop(*driver, 0, (*open)->TileIndex());
  driver->Settle();
  const Json played = Board();
  ASSERT_NE(played, fresh);
  // Taken up whole when nothing is damaged.
  driver->CrashAndRestart();
  Play();
  ASSERT_EQ(Board(), played);
  ASSERT_EQ(told, std::vector<std::string>{});

  if (damage.inGame) damage.inGame();
  RestartAfter(damage.onDisk);
  Play();
  // Long enough for any notice to come and go.
  driver->Wait(5);
  EXPECT_EQ(Board(), fresh) << "the level begins afresh";
  EXPECT_EQ(told, std::vector<std::string>{damage.told});
  EXPECT_EQ(Database::Level(), kLevel);
  EXPECT_EQ(Database::Coin(), kCoins);
  EXPECT_EQ(Database::HammerAmount(), kHammers);

  // What was dealt afresh is the level in progress now, and nothing is told again.
  const Json dealt = Board();
  told.clear();
  driver->CrashAndRestart();
  Play();
  driver->Wait(5);
  EXPECT_EQ(Board(), dealt);
  EXPECT_EQ(told, std::vector<std::string>{}) << "at the second start";
}

INSTANTIATE_TEST_SUITE_P(, DamagedLevel, testing::ValuesIn(kDamages), RowName<Damage>);

}  // namespace
}  // namespace zantrix
