/*
 * Feeds small hand-written levels to the audit and checks the flaws it reports, then checks which
 * drawings count as the same silhouette. Most levels come from `Flower`, which deals only cyan, so
 * a red cell or chain there asks for a colour that never comes.
 */
#include "levels/audit.h"

#include <gmock/gmock.h>

#include "board/data/level_file.h"
#include "levels/shape.h"
#include "support/fixtures.h"
#include "support/levels.h"

namespace zantrix::levels {
namespace {

using LevelAudit = SceneTest;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Each row plants a flaw and looks for its message among those reported; other flaws may be
// reported beside it. The first two rows show how goals are counted: wood of 3 layers gives 1,
// while a roof of 2 gives 2.
TEST_F(LevelAudit, FindsWhatCannotBeReachedOrOpened) {
  const struct {
    const char* legend;
    const char* rest;
    const char* flaw;
  } cases[] = {
      {"0: {wood: 3}", "goals: {wood: 2}", "asks for 2 where the board gives 1"},
      {"0: {roof: 2}", "goals: {roof: 3}", "asks for 3 where the board gives 2"},
      {"0: {wood: 1}", "goals: {glass: 1}", "asks for 1 where the board gives 0"},
      {"0: {portal: 1}", "goals: {gem: 1}", "asks for 1 where the board gives 0"},
      {"0: {point: 50}", "", "cell 0 does not open"},
      {"0: {color: RED, point: 10}", "", "cell 0 counts a colour that is not dealt"},
      {"0: {chains: CR, stack: C}", "", "cell 0 has a chain of a colour that is not dealt"},
      {"0: {wood: 1}, 1: {ad: true}, 2: {ad: true}, 3: {portal: 0}", "", "cell 0 is beside no clear"},
      {"0: {stack: C}, 1: {stack: C2}", "", "cell 0 matches a neighbour"},
  };
  for (const auto& [legend, rest, flaw] : cases) {
    const auto level = ParseLevel(Flower(legend, std::string("target: 50\n") + rest), "level");
    EXPECT_THAT(Flaws(*level), Contains(HasSubstr(flaw))) << legend;
  }

  // Cell 0 touches only covered cells, yet nothing is wrong: clears on the open cells 4 to 6 can
  // uncover its neighbours first. The empty result also shows that the flaw found below comes from
  // the removed link alone.
  const auto level = ParseLevel(Flower("0: {wood: 1}, 1: {wood: 1}, 2: {wood: 1}, 3: {wood: 1}"), "behind covers");
  EXPECT_THAT(Flaws(*level), IsEmpty());
  level->map->Tiles[6]->links.pop_back();
  EXPECT_THAT(Flaws(*level), Contains("cell 6 is not linked to the cells it touches"));
}

TEST_F(LevelAudit, ASilhouetteIgnoresTurnsAndMirrorsOnly) {
  const auto silhouette = [](std::string drawing) { return SilhouetteOf(Shape("", std::move(drawing)).GetMap()); };
  // Three cells in a column with a fourth bending off the end. The next drawing mirrors it and the
  // third turns and mirrors it. The last has the fourth cell at the column's side, which no turn
  // or mirror can produce.
  const Silhouette hook = silhouette(".\n\n.\n\n.\n  .");
  EXPECT_EQ(hook, silhouette("  .\n\n  .\n\n  .\n."));
  EXPECT_EQ(hook, silhouette(".\n  .\n    .\n\n    ."));
  EXPECT_NE(hook, silhouette(".\n\n.\n  .\n."));
}

}  // namespace
}  // namespace zantrix::levels
