#pragma once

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

 private:
  pid_t id = 0;
  int channel = -1;
  std::string unread;
};

}  // namespace zantrix
