#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace zantrix {

/// A program that a test talks to by lines, through its standard input and output. It is killed with this object.
class ChildProcess {
 public:
  /// The program is looked for on the PATH. Throws when it cannot be started.
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void WriteLine(std::string_view line);
  /// Throws when the program has ended, or stays silent for a minute.
  std::string ReadLine();
  /// Ends the program's input, as at the end of a script.
  void CloseInput();

  /// Kills the program at once, with no chance to clean up, and waits for it.
  void Kill();
  /// Waits for the program to end, for at most a minute, and returns its exit status; -1 when a signal ended it.
  /// Throws when it does not end in time.
  int Wait();

 private:
  pid_t id = 0;
  /// Set once the program has been waited for.
  std::optional<int> status;
  int channel = -1;
  std::string unread;
};

}  // namespace zantrix
