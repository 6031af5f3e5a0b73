#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace zantrix {

class Level;

/// Gives the console beside it the command "level".
class InGameCustomCommand : public Component {
 public:
  /// Makes `level` the player's, and plays it. A number below 1 is refused.
  static void LoadLevel(int level);

 private:
  void OnStart() override;

  FIELDS(InGameCustomCommand, (Component))
};

/// The level designer's button: it opens the level whose number is typed beside it, or else the player's.
class UILevelDesign : public Component, public IClickHandler {
 public:
  void OnClick() override;

 private:
  void OnEnable() override;

  Ref<Text> tLevel;
  Ref<InputField> tLevelSelect;

  FIELDS(UILevelDesign, (Component), tLevel, tLevelSelect)
};

/// Turns a level into the text that the server distributes.
class LevelConverter : public Component {
 public:
  void Convert(std::string_view groupName, const Level& level);
  /// The result of the last conversion.
  const std::string& GetText() const { return text; }

 private:
  std::string text;

  FIELDS(LevelConverter, (Component), text)
};

}  // namespace zantrix
