/*
 * Slides the level's interface off the screen and back, checking its place and when completion is
 * announced.
 */
#include "level/score/canvas_in_game.h"

#include "engine/core/screen.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using LevelInterface = LevelTest;

TEST_F(LevelInterface, LeavesTheScreenAndComesBackToItsPlace) {
  Play(Flower(""));
  CanvasInGame& canvas = *CanvasInGame::Instance();
  const Node& top = *canvas.GetNode().Find("Top");
  const Rect home = top.WorldRect();
  int shown = 0;
  canvas.OnShowComplete.Subscribe(canvas, [&] { ++shown; });
  // The interface is already in view, so showing it starts no animation.
  EXPECT_FALSE(canvas.ShowDefaultUI().Active());

  canvas.HideDefaultUI().Complete();
  // Hiding it twice starts nothing new either.
  EXPECT_FALSE(canvas.HideDefaultUI().Active());
  EXPECT_GE(top.WorldRect().min.y, Screen::Size().y);
  EXPECT_LE(canvas.GetNode().Find("Bottom")->WorldRect().max.y, 0);

  canvas.ShowDefaultUI();
  // Completion is announced when the animation ends, not when it starts.
  EXPECT_EQ(shown, 0);
  driver->Wait(1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(top.WorldRect(), home);
}

}  // namespace
}  // namespace zantrix
