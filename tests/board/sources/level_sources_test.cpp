/*
 * Checks which source a level comes from: files are put into the data folder, and the name of the
 * level that then loads tells which source won. The sources are asked for anew with each name. A
 * group's file goes before a server's, that before the built-in level, and a file that cannot be
 * used gives way to the next source.
 */
#include "board/sources/level_sources.h"

#include "board/data/level_file.h"
#include "engine/device/data_folder.h"
#include "platform/files.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class LevelSources : public GameTest {
 protected:
  static std::string Text(const std::string& name) { return ServerLevelFiles::Encode(*ParseLevel(Flower(""), name)); }
  static void Write(const std::string& file, const std::string& text) {
    ASSERT_TRUE(platform::Files::Replace(DataFolder::Path() / file, text));
  }
  static std::string NameOf(int level) { return LoadLevelFromServerCache().Load(level)->name; }
};

TEST_F(LevelSources, TheGroupsFileComesBeforeTheServersAndThatBeforeTheBuiltInLevel) {
  Start();
  EXPECT_EQ(NameOf(1), "level 1");
  EXPECT_EQ(NameOf(-3), "level 1");
  Write("server_levels/level 1.txt", Text("server"));
  Write("server_levels/level 401.txt", Text("extra"));
  EXPECT_EQ(NameOf(1), "server");
  EXPECT_EQ(NameOf(401), "extra");
  Write("ab_levels/None/level 1.txt", Text("group"));
  EXPECT_EQ(NameOf(0), "group");

  // One text that is not Base64, one that decodes to three zero bytes, and one level whose first
  // cell links to 99.
  const auto unplayable = ParseLevel(Flower(""), "unplayable");
  unplayable->map->Tiles[0]->links.push_back(99);
  for (const std::string& text :
       {std::string("not Base64!"), std::string("AAAA"), ServerLevelFiles::Encode(*unplayable)}) {
    Write("ab_levels/None/level 1.txt", text);
    EXPECT_EQ(NameOf(1), "server");
  }
}

TEST_F(LevelSources, TheDevelopersSourcesReadTheirOwnFoldersWithoutALimit) {
  Start();
  EXPECT_NE(ServerLevelFiles::Encode(*LoadLevelForRecording().Load(1)),
            ServerLevelFiles::Encode(*LoadLevelAssetForTesting().Load(1)));
  // Past the last level the game's source settles for level 400, while the one for testing throws.
  EXPECT_EQ(NameOf(401), "level 400");
  EXPECT_THROW(LoadLevelAssetForTesting().Load(401), DataError);
}

TEST_F(LevelSources, AGroupValueCannotLeadOutOfItsFolder) {
  options.config = {"AB_LEVELS_VALUE=\"../elsewhere\""};
  Start();
  // Joined as it stands, ab_levels/../elsewhere is the folder of the second file. Neither file may
  // be read.
  Write("ab_levels/None/level 1.txt", Text("another group"));
  Write("elsewhere/level 1.txt", Text("planted"));
  EXPECT_EQ(NameOf(1), "level 1");
}

}  // namespace
}  // namespace zantrix
