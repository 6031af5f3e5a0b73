/*
 * Plays by weighted chance. Each round may change the mood, then makes a tray move or some other
 * gesture, then waits a little. The draws here share one stream, so adding, removing or reordering
 * one changes the rest of a run under the same seed. Points are picked with fallbacks: a cell
 * without a board becomes a widget, and a widget when none can be tapped becomes any point on the
 * screen.
 */
#include "drive/monkey.h"

#include "board/level_manager.h"
#include "drive/board.h"
#include "drive/gestures.h"
#include "drive/strategy.h"
#include "drive/widgets.h"
#include "engine/core/screen.h"
#include "engine/ui/input.h"
#include "framework/popups/popup.h"
#include "level/power_ups/power_up_manager.h"
#include "sandbox/ad_cards.h"

namespace zantrix {
namespace {

// In frames.
constexpr int kLongestDrag = 6;
constexpr int kLongestGapBetweenTaps = 6;
/// In seconds. Most waits are short, to catch things half done, and some let them finish.
constexpr float kShortWait = 0.25f;
constexpr float kLongWait = 1.5f;
constexpr float kLengthOfVideo = 3.2f;

constexpr float kShareOfLongWaits = 0.25f;
constexpr float kShareOfVideosWatched = 0.4f;
constexpr float kShareOfMovesWhilePlaying = 0.93f;
// Drawn once a gesture, so a mood is redrawn about every 33 gestures, and the draw may give the
// same mood again.
constexpr float kChanceOfNewMood = 0.03f;

bool BoardIsInReach() {
  return LevelManager::CurrentBoard() && PopUp::ShownNames().empty() && !PowerUpManager::Instance()->Current();
}

}  // namespace

void Monkey::MakeGestures(int count) {
  if (count < 0) throw DriveError("the number of gestures cannot be negative");
  for (int i = 0; i < count; ++i) MakeOne();
}

void Monkey::MakeOne() {
  // Skilful is listed twice and so makes up half of the draws.
  static constexpr std::array kMoods = {Mood::Skilful, Mood::Skilful, Mood::Careless, Mood::Curious};
  if (chance.Value() < kChanceOfNewMood) mood = chance.Pick(kMoods);

  if (mood != Mood::Curious && BoardIsInReach() && chance.Value() < kShareOfMovesWhilePlaying) {
    MakeMove();
  } else {
    Fiddle();
  }

  // Otherwise the gestures go on while the card is up.
  if (Scenes::Find<AdCard>() && chance.Value() < kShareOfVideosWatched) driver.Wait(kLengthOfVideo);
  // A quarter of the waits range up to 1.5 s and the rest up to 0.25 s.
  driver.Wait(chance.Range(0.0f, chance.Value() < kShareOfLongWaits ? kLongWait : kShortWait));
}

// Picks one of 24 entries; TapWidget has 8 of them, so it comes up one time in three.
void Monkey::Fiddle() {
  // Each is listed as often as it should occur.
  static constexpr std::array kKinds = {
      &Monkey::TapWidget,   &Monkey::TapWidget,     &Monkey::TapWidget,     &Monkey::TapWidget, &Monkey::TapWidget,
      &Monkey::TapWidget,   &Monkey::TapWidget,     &Monkey::TapWidget,     &Monkey::TapTwice,  &Monkey::TapTwice,
      &Monkey::TapAnywhere, &Monkey::TapTwoWidgets, &Monkey::TapTwoWidgets, &Monkey::TapCell,   &Monkey::TapCell,
      &Monkey::DragCell,    &Monkey::DragCell,      &Monkey::DragAnywhere,  &Monkey::MakeMove,  &Monkey::MakeMove,
      &Monkey::Hold,        &Monkey::TurnWheel,     &Monkey::UseKeyboard,   &Monkey::Interrupt};
  (this->*chance.Pick(kKinds))();
}

void Monkey::MakeMove() {
  // Fiddle gets here without asking whether the board is in reach, so there may be no level at
  // all.
  if (!LevelManager::CurrentBoard()) return TapWidget();
  // The result is ignored on purpose of the flow below: after 1.5 s the move is tried even on a
  // busy board.
  if (mood == Mood::Skilful) driver.WaitUntil([] { return BoardActivity().empty(); }, kLongWait);
  // The wait above runs frames in which the level may have gone, so the board is looked up again.
  const auto drops = LevelManager::CurrentBoard() ? PossibleDrops() : std::vector<DropChoice>();
  if (drops.empty()) return TapAnywhere();
  const DropChoice drop = mood == Mood::Skilful ? BestDrop().value() : chance.Pick(drops);
  // Drag rather than Drop, which throws when the stack does not land; here a miss is just another
  // gesture.
  Drag(driver, SlotPoint(drop.slot), CellPoint(drop.cell), chance.Range(1, kLongestDrag));
}

void Monkey::TapWidget() { TapAt(driver, WidgetPoint()); }

void Monkey::TapTwice() {
  // Picked once, since a second call could choose another widget and would add to the tap counts.
  const Vec2 point = WidgetPoint();
  TapAt(driver, point);
  // Each TapAt runs its own frame, so even with a gap of 0 the two taps fall in consecutive
  // frames.
  driver.Step(chance.Range(0, kLongestGapBetweenTaps));
  TapAt(driver, point);
}

void Monkey::TapTwoWidgets() {
  const Vec2 first = WidgetPoint();
  const Vec2 second = WidgetPoint();
  // Without a gap, both arrive in one frame.
  Input::QueuePress(first);
  Input::QueueRelease(first);
  driver.Step(chance.Range(0, kLongestGapBetweenTaps));
  TapAt(driver, second);
}

void Monkey::TapAnywhere() { TapAt(driver, AnyPoint()); }

void Monkey::TapCell() { TapAt(driver, AnyCellPoint()); }

void Monkey::DragCell() {
  // Named locals fix the order of the draws. As arguments of one call they could be drawn in
  // either order, and a seed would not mean the same drag everywhere.
  const Vec2 from = AnyCellPoint();
  const Vec2 to = AnyCellPoint();
  Drag(driver, from, to, chance.Range(1, kLongestDrag));
}

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  Drag(driver, from, to, chance.Range(1, kLongestDrag));
}

void Monkey::Hold() {
  // With the board out of reach or no drop possible, a widget is held instead of a stack.
  const auto drops = BoardIsInReach() ? PossibleDrops() : std::vector<DropChoice>();
  Press(driver, drops.empty() ? WidgetPoint() : SlotPoint(chance.Pick(drops).slot));
  Move(driver, AnyCellPoint());
}

void Monkey::TurnWheel() {
  constexpr float kMostNotches = 12;
  Input::QueueMove(AnyPoint());
  Input::QueueWheel({0, chance.Range(-kMostNotches, kMostNotches)});
  driver.Step();
}

void Monkey::UseKeyboard() {
  static constexpr std::array kTexts = {"Ann",      " ",     "7",        "-1",         "level 12",
                                        "<b>{0}%s", "é名😀", "\xff\xc3", "99999999999"};
  static constexpr std::array kKeys = {Key::Backspace, Key::Delete, Key::Left,  Key::Right,
                                       Key::Home,      Key::End,    Key::Enter, Key::Escape};
  // Queued without asking whether a field has the focus, unlike TypeText, which throws then.
  Input::QueueText(chance.Pick(kTexts));
  Input::QueueKey(chance.Pick(kKeys));
  driver.Step();
}

void Monkey::Interrupt() {
  Hold();
  driver.Pause();
  driver.Resume();
  // Hold leaves the pointer down, so the release comes only after the application has been paused
  // and resumed.
  Release(driver);
}

Vec2 Monkey::AnyPoint() { return Vec2{chance.Value(), chance.Value()} * Screen::Size(); }

Vec2 Monkey::AnyCellPoint() {
  const Ref<BoardEntity> board = LevelManager::CurrentBoard();
  return board ? CellPoint(chance.Range(0, static_cast<int>(board->TileEntities().size()))) : WidgetPoint();
}

Vec2 Monkey::WidgetPoint() {
  const std::vector<Widget> widgets = TappableWidgets();
  if (widgets.empty()) return AnyPoint();
  const Widget& one = chance.Pick(widgets);
  const Widget& other = chance.Pick(widgets);
  // Of two random picks the one tapped less often wins: counts of 5 and 0 give the second, and a
  // tie gives the first. A path not seen before is entered with 0, so new widgets are favoured at
  // once.
  const Widget& rarer = taps[one.node->Path()] <= taps[other.node->Path()] ? one : other;
  ++taps[rarer.node->Path()];
  return rarer.rect.Center();
}

}  // namespace zantrix
