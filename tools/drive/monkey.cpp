#include "drive/monkey.h"

#include "board/level_manager.h"
#include "drive/board.h"
#include "drive/gestures.h"
#include "drive/strategy.h"
#include "drive/widgets.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"

namespace zantrix {
namespace {

constexpr int kLongestDrag = 12;
constexpr int kLongestGapInDoubleTap = 6;
/// In frames. Most waits are short, to catch things half done, and some let them finish.
constexpr int kShortWait = 15;
constexpr int kLongWait = 90;
constexpr float kShareOfLongWaits = 0.25f;

class Gestures {
 public:
  explicit Gestures(Driver& driver) : driver(driver) {}

  void MakeOne() {
    // Each is listed as often as it should occur.
    static constexpr std::array kKinds = {
        &Gestures::TapWidget, &Gestures::TapWidget,    &Gestures::TapWidget, &Gestures::TapWidget, &Gestures::DoubleTap,
        &Gestures::DoubleTap, &Gestures::TapAnywhere,  &Gestures::DragStack, &Gestures::DragStack, &Gestures::DragStack,
        &Gestures::DragStack, &Gestures::DragAnywhere, &Gestures::Interrupt};
    (this->*chance.Pick(kKinds))();
    driver.Step(chance.Range(0, chance.Value() < kShareOfLongWaits ? kLongWait : kShortWait));
  }

 private:
  void TapWidget() { TapAt(driver, WidgetPoint()); }
  void TapAnywhere() { TapAt(driver, AnyPoint()); }

  void DoubleTap() {
    const Vec2 point = WidgetPoint();
    TapAt(driver, point);
    driver.Step(chance.Range(0, kLongestGapInDoubleTap));
    TapAt(driver, point);
  }

  void DragStack() {
    const auto drops = LevelManager::CurrentBoard() ? PossibleDrops() : std::vector<DropChoice>();
    if (drops.empty()) return TapWidget();
    const DropChoice drop = chance.Pick(drops);
    Drag(driver, SlotPoint(drop.slot), CellPoint(drop.cell), chance.Range(1, kLongestDrag));
  }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Drag(driver, from, to, chance.Range(1, kLongestDrag));
  }

  /// Pauses the application with a finger down.
  void Interrupt() {
    Press(driver, AnyPoint());
    driver.Pause();
    driver.Resume();
    Release(driver);
  }

  Vec2 AnyPoint() { return Vec2{chance.Value(), chance.Value()} * Screen::Size(); }

  Vec2 WidgetPoint() {
    std::vector<Widget> widgets = VisibleWidgets();
    std::erase_if(widgets, [](const Widget& widget) { return !widget.tappable; });
    return widgets.empty() ? AnyPoint() : chance.Pick(widgets).rect.Center();
  }

  Driver& driver;
  RandomStream chance{Random::Cosmetic().Next()};
};

}  // namespace

void Monkey(Driver& driver, int gestures) {
  if (gestures < 0) throw DriveError("the number of gestures cannot be negative");
  Gestures monkey(driver);
  for (int i = 0; i < gestures; ++i) monkey.MakeOne();
}

}  // namespace zantrix
