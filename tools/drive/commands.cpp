/*
 * Turns one line of text into calls on the driver and a JSON answer. RunCommand wraps the line in
 * a Command, looks its first word up in a table, and the handler found there takes its arguments
 * off the same cursor, left to right. The answer starts out as a success to which handlers add
 * fields. A standard exception thrown on the way replaces it with a failure that carries the
 * message.
 */
#include "drive/commands.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "drive/board.h"
#include "drive/bot.h"
#include "drive/commits.h"
#include "drive/gestures.h"
#include "drive/monkey.h"
#include "drive/screenshot.h"
#include "drive/state.h"
#include "drive/widgets.h"
#include "engine/core/screen.h"
#include "engine/reflect/scalar_text.h"
#include "engine/render/renderer.h"
#include "platform/ascii.h"
#include "platform/disk_faults.h"

namespace zantrix {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 1e6;
// In seconds, so about 317 years of calendar time.
constexpr double kLongestSkip = 1e10;

/// One line of input, taken word by word, and its answer.
class Command {
 public:
  Command(Driver& driver, std::string_view line) : driver(driver), rest(line) {}

  // Cuts the next word off the front of `rest`: "drop 2 14" gives "drop" and leaves " 2 14", whose
  // leading blank goes at the next call. The last word is what remains, and an exhausted line
  // gives an empty word.
  std::string_view Word() {
    rest = platform::Trimmed(rest);
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    rest.remove_prefix(word.size());
    return word;
  }

  /// All that is left of the line.
  std::string Text() { return std::string(platform::Trimmed(std::exchange(rest, {}))); }

  template <class T>
  T Number() {
    T number{};
    ReadScalar(TypeOf<T>(), &number, Word());
    return number;
  }

  // Both ends are allowed: `wait 0` is accepted and runs no frame.
  double Seconds(double longest) {
    const auto seconds = Number<double>();
    if (seconds < 0 || seconds > longest) throw DriveError(fmt::format("seconds must be from 0 to {}", longest));
    return seconds;
  }

  /// Two numbers in pixels from the top left, as a point of the screen.
  Vec2 Point() {
    const auto x = Number<float>();
    return Screen::FromPixels({x, Number<float>()});
  }

  Driver& driver;
  Json answer = {{"ok", true}};

 private:
  std::string_view rest;
};

const std::map<std::string_view, void (*)(Command&)> kCommands = {
    {"wait", [](Command& c) { c.driver.Wait(static_cast<float>(c.Seconds(kLongestWait))); }},
    {"settle", [](Command& c) { c.driver.Settle(); }},
    {"tap", [](Command& c) { Tap(c.driver, c.Text()); }},
    {"press", [](Command& c) { Press(c.driver, c.Point()); }},
    {"move", [](Command& c) { Move(c.driver, c.Point()); }},
    {"release", [](Command& c) { Release(c.driver); }},
    {"drop",
     [](Command& c) {
       // Read in a statement of its own because C++ leaves the order of evaluating arguments open;
       // within one call, "drop 2 14" could take 14 from the line as the cell or as the slot.
       const int slot = c.Number<int>();
       Drop(c.driver, slot, c.Number<int>());
     }},
    {"level", [](Command& c) { GoToLevel(c.driver, c.Number<int>()); }},
    {"autoplay",
     [](Command& c) {
       const Outcome outcome = Autoplay(c.driver);
       c.answer.update({{"result", outcome.won ? "won" : "lost"}, {"moves", outcome.moves}});
     }},
    {"monkey", [](Command& c) { Monkey(c.driver).MakeGestures(c.Number<int>()); }},
    {"type", [](Command& c) { TypeText(c.driver, c.Text()); }},
    {"widgets", [](Command& c) { c.answer["widgets"] = DescribeWidgets(); }},
    {"pause", [](Command& c) { c.driver.Pause(); }},
    {"resume", [](Command& c) { c.driver.Resume(); }},
    {"disk",
     [](Command& c) {
       const std::string_view how = c.Word();
       if (how != "full" && how != "room") throw DriveError("the disk is \"full\" or has \"room\"");
       platform::DiskFaults::SetFull(how == "full");
     }},
    {"skip", [](Command& c) { Calendar::Skip(std::chrono::duration<double>(c.Seconds(kLongestSkip))); }},
    {"screenshot",
     [](Command& c) {
       SaveScreenshot(c.Text());
       c.answer["drawCalls"] = Renderer::DrawCalls();
     }},
    {"state",
     [](Command& c) {
       c.answer.update(DescribeState());
       // Set after the merge, so that these two stand even if the state has keys of the same name.
       c.answer["frame"] = c.driver.Frames();
       c.answer["commits"] = CommitsSoFar();
     }},
};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  try {
    Command command(driver, line);
    const std::string_view name = command.Word();
    const auto found = kCommands.find(name);
    if (found == kCommands.end()) throw DriveError(fmt::format("unknown command \"{}\"", name));
    found->second(command);
    // A member of a local is not moved implicitly on return, hence the explicit move.
    return std::move(command.answer);
  } catch (const std::exception& error) {
    // Fields that the handler had already set are dropped, but the frames it ran are not undone:
    // the next command starts from wherever the game was left.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace zantrix
