/*
 * Measures on the screen how the camera frames the board and the tray between the score bar above
 * and the power-ups below. The boards are drawn from column heights or are built-in levels, some
 * of them stripped to their layout. After a change of window a frame passes before the bars and
 * the camera are read; then the board is turned and its projected box, or the camera's size, is
 * compared with what is expected. The boxes are taken through the current camera, so they hold
 * only for the turn at which they were measured.
 */
#include <set>

#include "board/geometry/hexagon.h"
#include "board/view/game_view_manager.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "level/score/canvas_in_game.h"
#include "levels/project_files.h"
#include "player/constants.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using BoardView = LevelTest;

/// A level whose columns hold these many cells, centred on one another.
std::string Columns(const std::vector<int>& heights) {
  const int tallest = std::ranges::max(heights);
  std::vector<std::string> lines(2 * tallest - 1, std::string(2 * heights.size(), ' '));
  for (std::size_t x = 0; x < heights.size(); ++x) {
    for (int row = 0; row < heights[x]; ++row) lines[tallest - heights[x] + 2 * row][2 * x] = '.';
  }
  // The lines are joined by a backslash and an n, which YAML turns into a line break inside double
  // quotes. A real line break there would be folded into a space and the drawing would lose its
  // rows.
  return fmt::format("{{target: 99, colors: {{RED: {{}}}}, board: \"{}\"}}", fmt::join(lines, "\\n"));
}

/// The boards of the built-in levels, bare.
std::set<std::string> OneLevelOfEachLayout() {
  // The set keeps one copy of equal texts, so levels that differ only in what their cells hold are
  // played once.
  std::set<std::string> bare;
  for (int number = 1; number <= BuildConstant::MAX_LEVEL; ++number) {
    const std::string text = levels::ReadFile(levels::LevelFile(number));
    const std::size_t first = text.find('\n', text.find("board:"));
    // The drawing ends at whichever key comes first. A key that is absent gives npos, the largest
    // value, and so loses to the other.
    std::string drawing = text.substr(first, std::min(text.find("legend:"), text.find("colors:")) - first);
    std::ranges::replace_if(
        drawing, [](char symbol) { return !std::isspace(symbol); }, '.');
    // The drawing still begins with its line break, which ends the line of the block's header. The
    // 2 fixes the indentation, so that further spaces before the first cell count as part of the
    // drawing instead of setting the indentation themselves.
    bare.insert("target: 99\ncolors: {RED: {}}\nboard: |2" + drawing);
  }
  return bare;
}

struct Extent {
  void Add(Vec3 world) {
    const Vec2 point = Camera::Main()->WorldToScreen(world);
    rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
  }
  // Starts inside out, so that the first point added becomes both the least and the greatest
  // corner.
  Rect rect{Vec2(1e9), Vec2(-1e9)};
};

/// The cells with their rims, each under its stack or one of eight, whichever is taller.
Rect BoardOnScreen() {
  Extent extent;
  for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
    const Node& node = cell->GetNode();
    for (const Vec3& corner : Hexagon::Vertices(node.Position(), node.Rotation(), 0.665f))
      extent.Add(corner - kUp * 0.43f);
    // A cell with 3 pieces is measured as if it held 8, one with 27 at its full height.
    const float height = std::max(cell->Count(), 8) * BoardHelper::kPieceHeight;
    for (const Vec3& corner : Hexagon::Vertices(node.Position(), node.Rotation(), 0.5f))
      extent.Add(corner + kUp * height);
  }
  return extent.rect;
}

Rect TrayOnScreen() {
  const Node& plate = *LevelManager::Instance()->GetSpawnerEntity()->GetNode().Find("Plate");
  Extent extent;
  // Two opposite corners give the whole box of a plate whose edges run along the screen's axes.
  for (const Vec2& corner : {plate.LocalRect().min, plate.LocalRect().max}) extent.Add(plate.ToWorld({corner, 0}));
  return extent.rect;
}

TEST_F(BoardView, BoardTrayAndBarsKeepApartAndFillTheScreenAtEveryTurn) {
  // With the share of the room that each should fill. A lopsided board needs more of it to turn in.
  std::map<std::string, float> boards;
  for (const std::string& level : OneLevelOfEachLayout()) boards[level] = 0.8f;
  const std::vector<int> shapes[] = {{3, 4, 3},       {3, 4, 5, 4, 3},       {4, 5, 6, 7, 6, 5, 4},
                                     {5, 6, 7, 6, 5}, {2, 3, 2, 3, 2, 3, 2}, {6, 7, 6}};
  for (const auto& shape : shapes) boards[Columns(shape)] = 0.9f;
  for (const auto& [level, leastFill] : boards) {
    Play(level);
    for (const IVec2& window : {IVec2(540, 1260), IVec2(720, 960), IVec2(540, 960)}) {
      SCOPED_TRACE(fmt::format("at {}x{}:\n{}", window.x, window.y, level));
      Screen::SetWindowPixels(window);
      driver->Step();
      const Node& hud = Scenes::Find<CanvasInGame>()->GetNode();
      // Screen heights grow upwards, so the room for the board and the tray runs from the top edge
      // of the power-ups to the bottom edge of the score bar.
      const float ceiling = hud.Find("ScoreBar")->WorldRect().min.y;
      const float floor = hud.Find("PowerUps")->WorldRect().max.y;
      float fullest = 0;
      for (int angle = 0; angle < 360; angle += 5) {
        Manager().GetGameViewManager()->UpdateRotation(angle);
        const Rect board = BoardOnScreen();
        const Rect tray = TrayOnScreen();
        ASSERT_GE(std::min(board.min.x, tray.min.x), 0) << angle;
        ASSERT_LE(std::max(board.max.x, tray.max.x), Screen::Size().x) << angle;
        ASSERT_LE(board.max.y, ceiling) << angle;
        ASSERT_GE(board.min.y, tray.max.y) << angle;
        ASSERT_GE(tray.min.y, floor) << angle;
        // The limits above hold at every turn, but the fill is the best over all 72 turns, by
        // width or by height, whichever is greater. One turn that fills the room in one direction
        // is enough.
        fullest = std::max({fullest, std::max(board.Size().x, tray.Size().x) / Screen::Size().x,
                            (board.max.y - tray.min.y) / (ceiling - floor)});
      }
      EXPECT_GT(fullest, leastFill);
    }
  }
}

TEST_F(BoardView, ATallScreenSeesARoundBoardMoreSteeplySoThatItFillsTheHeight) {
  // A board as wide as it is deep is as large as the width lets it be at its widest turn.
  Play(levels::ReadFile(levels::LevelFile(300)), 300);
  Screen::SetWindowPixels({540, 1260});
  driver->Step();
  const Node& hud = Scenes::Find<CanvasInGame>()->GetNode();
  const float ceiling = hud.Find("ScoreBar")->WorldRect().min.y;
  const float floor = hud.Find("PowerUps")->WorldRect().max.y;
  EXPECT_GT((BoardOnScreen().max.y - TrayOnScreen().min.y) / (ceiling - floor), 0.68f);

  // A screen that the board's depth fills already keeps the authored slant.
  const float steep = glm::degrees(glm::pitch(Camera::Main()->GetNode().Rotation()));
  // The steep pitch has to be read before this change, since the wider window changes the camera's
  // slant; it must come out more than 5 degrees flatter.
  Screen::SetWindowPixels({720, 960});
  driver->Step();
  EXPECT_LT(glm::degrees(glm::pitch(Camera::Main()->GetNode().Rotation())), steep - 5);
}

TEST_F(BoardView, TheCameraGivesWayToATallStackUntilItIsGone) {
  Play(Columns({4, 5, 6, 7, 6, 5, 4}));
  // A window whose height limits the board, so that there is no room to spare.
  Screen::SetWindowPixels({720, 960});
  // The usual size is read in this window before the stack is placed, to be compared with at the
  // end.
  driver->Step();
  const float usualSize = Camera::Main()->OrthographicSize();
  const auto& cells = LevelManager::CurrentBoard()->TileEntities();
  const auto farthest = std::ranges::max(cells, {}, [](const auto& cell) { return cell->OriginPosition().z; });
  // 27 pieces, far above the 8 that the measured box allows every cell, on the cell with the
  // greatest z.
  Place("R9B9Y9", farthest->TileIndex());

  const auto expectClear = [] {
    const Node& hud = Scenes::Find<CanvasInGame>()->GetNode();
    EXPECT_LE(BoardOnScreen().max.y, hud.Find("ScoreBar")->WorldRect().min.y);
    EXPECT_GE(TrayOnScreen().min.y, hud.Find("PowerUps")->WorldRect().max.y);
  };
  expectClear();
  EXPECT_GT(Camera::Main()->OrthographicSize(), usualSize);
  // The last window is the one in which the usual size was read, and the angles run downwards to
  // end at 0. Another order would leave a different view for the final comparison.
  for (const IVec2& window : {IVec2(540, 1260), IVec2(540, 960), IVec2(720, 960)}) {
    Screen::SetWindowPixels(window);
    driver->Step();
    for (int angle = 355; angle >= 0; angle -= 5) {
      SCOPED_TRACE(fmt::format("{} degrees at {}x{}", angle, window.x, window.y));
      Manager().GetGameViewManager()->UpdateRotation(angle);
      expectClear();
    }
  }

  // Each single piece matches the colour then on top, first yellow and then blue, so that both
  // upper nines go and no more than the nine reds stay.
  Place("Y", farthest->TileLinks().front()->TileIndex());
  Place("B", farthest->TileLinks().front()->TileIndex());
  ASSERT_LE(farthest->Count(), 9);
  EXPECT_NEAR(Camera::Main()->OrthographicSize(), usualSize, 1e-3);
}

TEST_F(BoardView, TheCameraZoomsOutAsFarAsTheBoardIsTooLarge) {
  Play(Columns({1, 2, 1, 2, 1, 2, 1, 2, 1}));
  const auto sizeAt = [](float angle) {
    Manager().GetGameViewManager()->UpdateRotation(angle);
    return Camera::Main()->OrthographicSize();
  };
  const Map& map = LevelManager::CurrentBoard()->GetMap();
  // The size that goes with one fifth of the board's width, taken at a turn where the width
  // decides. At 60 degrees the height decides instead, and is divided by 5.5.
  const float unit = sizeAt(0) / (map.GetBounds(0).Size().x / 5);
  EXPECT_NEAR(sizeAt(60), unit * map.GetBounds(60).Size().y / 5.5, 1e-3);
  // Between sixths of a turn the bounds are blended: -15 lies 45 of the 60 degrees from 300, which
  // is -60, to 0, hence 0.75.
  EXPECT_NEAR(sizeAt(-15), unit * std::lerp(map.GetBounds(300).Size().x, map.GetBounds(0).Size().x, 0.75f) / 5, 1e-3);
}

}  // namespace
}  // namespace zantrix
