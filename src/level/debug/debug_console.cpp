/*
 * Mirrors the log history into a window and runs typed commands. The run button and the input
 * field's submit event both lead through Submit to Execute, which looks the name up in the map
 * that AddCommand fills. The presenter switches the console's node on or off by device identifier.
 */
#include "level/debug/debug_console.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "level/debug/device_info.h"
#include "platform/ascii.h"
#include "platform/log_history.h"
#include "sdk/config/game_configs.h"

namespace zantrix {

void DebugConsole::OnCreate() {
  // Else there would be nothing to show but errors.
  verboseBefore = Log::Verbose();
  Log::SetVerbose(true);
  handle->onClick.Subscribe(this, [this] { window->SetActive(!window->ActiveSelf()); });
  runButton->onClick.Subscribe(this, [this] { Submit(); });
  commandField->onSubmit.Subscribe(this, [this](const std::string&) { Submit(); });
}

void DebugConsole::OnDestroy() { Log::SetVerbose(verboseBefore); }

void DebugConsole::OnUpdate() {
  // Skipped while the window is closed, since the whole history is joined anew each frame.
  if (window->ActiveSelf()) log->SetText(fmt::format("{}", fmt::join(platform::LogHistory::Lines(), "\n")));
}

void DebugConsole::AddCommand(std::string name, std::string description, Handler<int> run) {
  // A name that is added twice keeps only the later command.
  commands[std::move(name)] = {std::move(description), std::move(run)};
}

void DebugConsole::Submit() {
  const std::string line = commandField->Value();
  commandField->SetValue("");
  Execute(line);
}

void DebugConsole::Execute(std::string_view line) {
  Log::Info("> {}", line);
  // "level 12" splits into "level" and " 12". Without a space the whole line is the name, and the
  // argument text is empty.
  const std::string_view name = line.substr(0, line.find(' '));
  const auto command = commands.find(name);
  const std::optional<int> argument = platform::ParseTypedNumber<int>(line.substr(name.size()));
  // Needs both a known name and a number that parsed. A line that lacks either falls through to
  // the list.
  if (command != commands.end() && argument) return command->second.run(*argument);
  for (const auto& [known, details] : commands) Log::Info("{} NUMBER: {}", known, details.description);
}

void DebugConsolePresenter::OnEnable() {
  const std::string id = ShowDeviceInfo::GetDeviceUniqueIdentifier();
  debugConsole->SetActive(VarnokConfig::Instance<InGameDebugConfig>().IsShowDebug(id));
  Log::Info("Device ID: {}", id);
}

}  // namespace zantrix
