#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace zantrix {

/// Shows the log inside the game, and runs the commands that are typed into it.
class DebugConsole : public Component {
 public:
  /// A command is its name and one whole number.
  void AddCommand(std::string name, std::string description, Handler<int> run);
  /// Answers what it does not understand with the list of commands.
  void Execute(std::string_view line);

 private:
  struct Command {
    std::string description;
    Handler<int> run;
  };

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void Submit();

  /// Opens and closes the window.
  Ref<Button> handle;
  Ref<Node> window;
  Ref<Text> log;
  Ref<InputField> commandField;
  Ref<Button> runButton;

  std::map<std::string, Command, std::less<>> commands;
  /// The log's verbosity before the console opened it up, which it puts back when it goes.
  bool verboseBefore = false;

  FIELDS(DebugConsole, (Component), handle, window, log, commandField, runButton)
};

/// Switches the console on for the devices on the remote whitelist, and off for all others.
class DebugConsolePresenter : public Component {
  void OnEnable() override;

  Ref<Node> debugConsole;

  FIELDS(DebugConsolePresenter, (Component), debugConsole)
};

}  // namespace zantrix
