#include "board/view/clear_sight.h"

#include <map>
#include <set>

#include "board/cells/covered_tiles.h"
#include "board/cells/portal_tile.h"
#include "board/data/level_file.h"
#include "board/view/game_view_manager.h"
#include "drive/board.h"
#include "drive/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "levels/project_files.h"
#include "player/constants.h"
#include "support/level_fixture.h"

namespace zantrix {
namespace {

/// The built-in levels are taken a share at a time, so that the shares run side by side.
constexpr int kShares = 8;

Vec2 BoardMiddle() { return Camera::Main()->WorldToScreen(LevelManager::CurrentBoard()->GetNode().Position()); }

class SightTest : public LevelTest {
 protected:
  /// Takes up a one-piece stack from the tray and holds it over the middle of the board.
  void CarryOverTheBoard() {
    Deal({"R"});
    Press(*driver, SlotPoint(0));
    Move(*driver, BoardMiddle());
  }
};
class BoardSight : public SightTest, public testing::WithParamInterface<int> {};

/// Taller than any stack that the bot builds in play (15 pieces at most, over every third level), so that whatever
/// those hide is hidden here too.
constexpr int kTallStack = 16;

bool TakesPieces(const TileEntity& cell) {
  if (dynamic_cast<const ILockableTile*>(&cell) || dynamic_cast<const PortalTileEntity*>(&cell)) return false;
  const auto* wood = dynamic_cast<const WoodTileEntity*>(&cell);
  return !wood || !wood->Alive();
}

float AlphaOf(const Node& node) {
  float alpha = 1;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto group = above->Get<CanvasGroup>(); group && group->Enabled()) alpha *= group->Alpha();
  }
  return alpha;
}

/// One thing drawn on the board as the camera sees it: the triangles of a solid mesh, or a flat graphic.
struct Drawn {
  Rect rect{Vec2(1e9f), Vec2(-1e9f)};
  std::vector<std::array<Vec3, 3>> triangles;
  const Node* node;

  void Add(Vec3 a, Vec3 b, Vec3 c) {
    triangles.push_back({a, b, c});
    for (const Vec3& corner : {a, b, c}) rect = {glm::min(rect.min, Vec2(corner)), glm::max(rect.max, Vec2(corner))};
  }
  /// Whether it covers a screen point that lies at a distance from the eye.
  bool Covers(Vec3 point) const {
    if (!rect.Contains(Vec2(point))) return false;
    return std::ranges::any_of(triangles, [&](const auto& triangle) {
      const auto& [a, b, c] = triangle;
      const Vec2 ab = Vec2(b - a), ac = Vec2(c - a), ap = Vec2(point - a);
      const float area = ab.x * ac.y - ab.y * ac.x;
      if (std::abs(area) < 1e-9f) return false;
      const float u = (ap.x * ac.y - ap.y * ac.x) / area;
      const float v = (ab.x * ap.y - ab.y * ap.x) / area;
      return u >= 0 && v >= 0 && u + v <= 1 && a.z + u * (b.z - a.z) + v * (c.z - a.z) < point.z - 1e-3f;
    });
  }
};

/// Every solid mesh and every graphic on the board that may cover one of these screen points, as the camera sees it
/// now.
std::vector<Drawn> WhatIsDrawn(const Node& board, const std::vector<Vec3>& points) {
  const Camera& camera = *Camera::Main();
  std::vector<Drawn> drawn;
  for (const auto& renderer : board.GetAllInChildren<MeshRenderer>()) {
    const Mesh* mesh = renderer->GetMesh().Get();
    const Material material = renderer->GetMaterial() ? *renderer->GetMaterial() : Material{};
    if (!mesh || mesh->seeThrough || material.color.a * renderer->GetColor().a < 0.5f) continue;
    const Mat4& toWorld = renderer->GetNode().WorldMatrix();
    Drawn box;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local(corner & 1 ? mesh->max.x : mesh->min.x, corner & 2 ? mesh->max.y : mesh->min.y,
                       corner & 4 ? mesh->max.z : mesh->min.z);
      const Vec3 onScreen = camera.WorldToScreen(toWorld * Vec4(local, 1));
      box.Add(onScreen, onScreen, onScreen);
    }
    if (std::ranges::none_of(points, [&](Vec3 point) { return box.rect.Contains(Vec2(point)); })) continue;
    std::vector<Vec3> corners;
    for (const auto& vertex : mesh->vertices)
      corners.push_back(camera.WorldToScreen(toWorld * Vec4(vertex.position, 1)));
    Drawn& one = drawn.emplace_back(Drawn{.node = &renderer->GetNode()});
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
      one.Add(corners[mesh->indices[i]], corners[mesh->indices[i + 1]], corners[mesh->indices[i + 2]]);
  }
  for (const auto& graphic : board.GetAllInChildren<Graphic>()) {
    const Node& node = graphic->GetNode();
    // A count's digits are strokes that the cell shows between, unlike the disc under them.
    if (graphic.As<Text>() || graphic->Alpha() * AlphaOf(node) < 0.5f) continue;
    const Rect rect = node.LocalRect();
    Vec3 corners[4];
    for (int i = 0; i < 4; ++i) {
      corners[i] =
          camera.WorldToScreen(node.ToWorld({i & 1 ? rect.max.x : rect.min.x, i & 2 ? rect.max.y : rect.min.y, 0}));
    }
    Drawn& one = drawn.emplace_back(Drawn{.node = &node});
    one.Add(corners[0], corners[1], corners[3]);
    one.Add(corners[0], corners[3], corners[2]);
  }
  return drawn;
}

bool Within(const Node& node, const Node& root) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above == &root) return true;
  }
  return false;
}

/// What a drawn part belongs to: a cell's cover or a piece of a stack.
std::string Owner(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto cell = above->Get<TileEntity>()) return fmt::format("{} of cell {}", node.Name(), cell->TileIndex());
  }
  for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
    for (const auto& piece : cell->HexEntities()) {
      if (&piece->GetNode() == &node) return fmt::format("a piece of cell {}", cell->TileIndex());
    }
  }
  return node.Name();
}

/// The share of a free cell's marks that may be covered with the cell still in sight: the player tells a free cell by
/// the most of its face, so that a cell with half of it hidden looks taken. A sign must be read whole, so none of its
/// marks may be covered.
constexpr double kFaceThatMayHide = 0.5;

/// The cells out of sight, with more of their marks covered than they may have, and what covers each mark.
std::vector<std::string> HiddenCells() {
  const BoardEntity& board = *LevelManager::CurrentBoard();
  std::vector<Vec3> points;
  for (const auto& cell : board.TileEntities()) {
    for (const Vec3& mark : ClearSight::Marks(*cell)) points.push_back(Camera::Main()->WorldToScreen(mark));
  }
  const std::vector<Drawn> drawn = WhatIsDrawn(board.GetNode(), points);
  std::vector<std::string> hidden;
  for (const auto& cell : board.TileEntities()) {
    const Node& face = cell->GetNode();
    const std::vector<Vec3> marks = ClearSight::Marks(*cell);
    const auto lockable = cell.As<ILockableTile>();
    if (marks.empty() && (cell->Available() || (lockable && !lockable->IsOpen())))
      hidden.push_back(fmt::format("cell {} has nothing to show", cell->TileIndex()));
    std::size_t covered = 0;
    std::set<std::string> covers;
    for (const Vec3& mark : marks) {
      const Vec3 point = Camera::Main()->WorldToScreen(mark);
      const auto cover =
          std::ranges::find_if(drawn, [&](const Drawn& one) { return !Within(*one.node, face) && one.Covers(point); });
      if (cover == drawn.end()) continue;
      ++covered;
      covers.insert(Owner(*cover->node));
    }
    const bool inSight =
        marks.empty() || (lockable ? covered == 0 : covered < kFaceThatMayHide * static_cast<double>(marks.size()));
    if (!inSight) {
      hidden.push_back(fmt::format("cell {}: {} of {} behind {}", cell->TileIndex(), covered, marks.size(),
                                   fmt::join(covers, ", ")));
    }
  }
  return hidden;
}

/// Sorts the cells into as few classes as it takes for no two neighbours to share one.
std::vector<int> Classes(const BoardEntity& board) {
  std::vector<int> classes(board.TileEntities().size(), -1);
  for (const auto& cell : board.TileEntities()) {
    int free = 0;
    while (std::ranges::any_of(cell->TileLinks(), [&](const auto& link) { return classes[link->TileIndex()] == free; }))
      ++free;
    classes[cell->TileIndex()] = free;
  }
  return classes;
}

/// The level as it stands, with the cells of one class emptied, and every other cell that takes pieces piled high
/// with a top that none of its neighbours shares, so that nothing pours.
Level::Saved Piled(const std::shared_ptr<Level>& level, const std::vector<int>& classes, int emptied) {
  constexpr HexColor kTops[] = {HexColor::RED, HexColor::BLUE, HexColor::YELLOW, HexColor::GREEN, HexColor::CYAN};
  Level::Saved saved = level->saved ? *level->saved : Level::Saved{};
  saved.Id = level->name;
  engine::OrderedMap<int, HexColors> stacks;
  const BoardEntity& board = *LevelManager::CurrentBoard();
  for (const auto& cell : board.TileEntities()) {
    const int index = cell->TileIndex();
    const HexColors* given = saved.stack ? saved.stack->Find(index) : nullptr;
    const TileEntity& kind = *cell;
    const bool plain = typeid(kind) == typeid(TileEntity);
    if (!TakesPieces(*cell) || (classes[index] == emptied && !plain)) {
      if (given) stacks[index] = *given;
      continue;
    }
    if (classes[index] == emptied) continue;
    HexColors pieces;
    for (int i = 0; i + 1 < kTallStack; ++i) pieces.push_back(i % 2 ? HexColor::VIOLET : HexColor::ORANGE);
    pieces.push_back(kTops[classes[index] % std::size(kTops)]);
    stacks[index] = pieces;
  }
  saved.stack = stacks;
  return saved;
}

/// The least alpha of what stands on the board, and what the groups over the counts and signs on it take off theirs.
struct Shown {
  float meshes = 1;
  float graphics = 1;
  /// The counts' digits.
  float digits = 1;
};
Shown LeastShown() {
  const Node& board = LevelManager::CurrentBoard()->GetNode();
  Shown shown;
  for (const auto& renderer : board.GetAllInChildren<MeshRenderer>())
    shown.meshes = std::min(shown.meshes, renderer->GetColor().a);
  for (const auto& graphic : board.GetAllInChildren<Graphic>()) {
    shown.graphics = std::min(shown.graphics, AlphaOf(graphic->GetNode()));
    if (graphic.As<Text>()) shown.digits = std::min(shown.digits, graphic->Alpha() * AlphaOf(graphic->GetNode()));
  }
  return shown;
}

TEST_P(BoardSight, EveryFreeCellAndEverySignShowsInEveryLevelWithItsStacksPiledHighWhileAStackIsCarried) {
  constexpr int kPerShare = BuildConstant::MAX_LEVEL / kShares;
  for (int number = GetParam() * kPerShare + 1; number <= (GetParam() + 1) * kPerShare; ++number) {
    const std::string text = levels::ReadFile(levels::LevelFile(number));
    Play(text, number);
    const auto level = ParseLevel(text, fmt::format("level {}", number));
    const std::vector<int> classes = Classes(*LevelManager::CurrentBoard());
    for (int emptied = 0; emptied <= std::ranges::max(classes); ++emptied) {
      const Level::Saved saved = Piled(level, classes, emptied);
      Manager().LoadLevel(level, &saved);
      driver->Settle();
      CarryOverTheBoard();
      for (int angle = 0; angle < 360; angle += 60) {
        SCOPED_TRACE(fmt::format("level {}, class {} empty, at {} degrees: {}", number, emptied, angle, Stacks()));
        Manager().GetGameViewManager()->UpdateRotation(angle);
        driver->Wait(ClearSight::kFadeSeconds);
        EXPECT_EQ(HiddenCells(), std::vector<std::string>{});
      }
      Release(*driver);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardSight, testing::Range(0, kShares));

using ClearSightTest = SightTest;

TEST_F(ClearSightTest, TheFirstLevelsStandSolidAtRestWithTheirStacksPiledHigh) {
  for (int number = 1; number <= 10; ++number) {
    const std::string text = levels::ReadFile(levels::LevelFile(number));
    Play(text, number);
    const auto level = ParseLevel(text, fmt::format("level {}", number));
    const std::vector<int> classes = Classes(*LevelManager::CurrentBoard());
    for (const bool piled : {false, true}) {
      SCOPED_TRACE(fmt::format("level {}{}", number, piled ? ", piled high" : ""));
      const Level::Saved saved = Piled(level, classes, 0);
      if (piled) Manager().LoadLevel(level, &saved);
      driver->Settle();
      driver->Wait(2 * ClearSight::kFadeSeconds);
      EXPECT_EQ(LeastShown().meshes, 1);
      EXPECT_EQ(LeastShown().graphics, 1);
    }
  }
}

TEST_F(ClearSightTest, AStackFadesOnlyWhileCarriedAndHoldsItsFadeWithoutFlickering) {
  const std::string text = levels::ReadFile(levels::LevelFile(1));
  Play(text, 1);
  const auto level = ParseLevel(text, "level 1");
  const std::vector<int> classes = Classes(*LevelManager::CurrentBoard());
  const Level::Saved saved = Piled(level, classes, 0);
  Manager().LoadLevel(level, &saved);
  driver->Settle();
  ASSERT_EQ(LeastShown().meshes, 1);

  const Vec2 home = SlotPoint(0);
  CarryOverTheBoard();
  // Sampled every frame while the stack is carried about: once a stack fades, it fades no less, and its count can
  // still be read.
  std::vector<float> least;
  for (int frame = 0; frame < 60; ++frame) {
    const float t = frame / 60.0f;
    Move(*driver, glm::mix(BoardMiddle(), home, t / 2));
    least.push_back(LeastShown().meshes);
    EXPECT_GE(LeastShown().digits, ClearSight::kSignsShow - 1e-4f) << "at frame " << frame;
  }
  EXPECT_LT(least.back(), 0.5f) << "a piled board hides some free cell";
  for (std::size_t i = 1; i < least.size(); ++i) EXPECT_LE(least[i], least[i - 1]) << "at frame " << i;

  Release(*driver);
  driver->Settle();
  driver->Wait(ClearSight::kFadeSeconds);
  EXPECT_EQ(LeastShown().meshes, 1);
}

TEST_F(ClearSightTest, AStackFadesWhileAPowerUpWaitsForItsTarget) {
  const std::string text = levels::ReadFile(levels::LevelFile(40));
  Play(text, 40);
  const auto level = ParseLevel(text, "level 40");
  const Level::Saved saved = Piled(level, Classes(*LevelManager::CurrentBoard()), 0);
  Manager().LoadLevel(level, &saved);
  driver->Settle();

  Tap(*driver, "Hammer");
  driver->Wait(1);
  EXPECT_LT(LeastShown().meshes, 0.5f);
  EXPECT_EQ(HiddenCells(), std::vector<std::string>{});
  Tap(*driver, "Cancel");
  driver->Settle();
  driver->Wait(ClearSight::kFadeSeconds);
  EXPECT_EQ(LeastShown().meshes, 1);
}

}  // namespace
}  // namespace zantrix
