#pragma once

#include <map>
#include <string>

#include "drive/driver.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace zantrix {

/// Makes random gestures with short random waits between them: taps, drags, keys and pauses of the application. It has
/// moods, in which it plays well, plays badly or fiddles with the interface, so that it also wins and loses. The same
/// seed makes the same gestures.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver(driver), chance(engine::Random::Cosmetic().Next()) {}

  void MakeGestures(int count);

 private:
  enum class Mood { Skilful, Careless, Curious };

  void MakeOne();
  void Fiddle();
  void MakeMove();

  void TapWidget();
  void TapTwice();
  void TapTwoWidgets();
  void TapAnywhere();
  void TapCell();
  void DragCell();
  void DragAnywhere();
  /// Takes a stack or presses a widget and does not let go, so that the next gesture finds the pointer down.
  void Hold();
  void TurnWheel();
  void UseKeyboard();
  /// Pauses the application with a finger down.
  void Interrupt();

  engine::Vec2 AnyPoint();
  engine::Vec2 AnyCellPoint();
  /// Favours what it has seldom tapped, which is what leads to the remoter screens.
  engine::Vec2 WidgetPoint();

  Driver& driver;
  engine::RandomStream chance;
  Mood mood = Mood::Curious;
  /// By the widget's path.
  std::map<std::string, int> taps;
};

}  // namespace zantrix
