/*
 * Runs a program whose input and output are both one end of a socket pair, while this object keeps
 * the other end as `channel`. `status` is set once the process has been reaped; from then on its
 * id may belong to another process, so `Kill` and `Wait` check it before they use the id.
 */
#include "support/child_process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zantrix {
namespace {

constexpr int kPatienceMilliseconds = 60'000;
constexpr int kPollMilliseconds = 5;

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
  // A socket in place of two pipes, since writing to it need not raise SIGPIPE.
  int ends[2];
  // Close-on-exec keeps the child from inheriting the parent's end, which would hide the end of
  // its input from it. The copies made by `dup2` below lack the flag and so survive.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
  channel = ends[0];

  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy left open, a read would never report that the child has gone.
  close(ends[1]);
  if (error != 0) {
    // The destructor does not run for a constructor that throws, so the socket is closed here.
    close(channel);
    throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
  }
}

ChildProcess::~ChildProcess() {
  Kill();
  close(channel);
}

// Shuts only the writing half, so the program's remaining output can still be read.
void ChildProcess::CloseInput() { shutdown(channel, SHUT_WR); }

void ChildProcess::Kill() {
  if (status) return;
  kill(id, SIGKILL);
  int raw = 0;
  waitpid(id, &raw, 0);
  status = -1;
}

int ChildProcess::Wait() {
  if (status) return *status;
  // Polls every 5 ms, about 12,000 times, so that a program that hangs fails the test instead of
  // blocking it.
  for (int waited = 0;; waited += kPollMilliseconds) {
    int raw = 0;
    const pid_t ended = waitpid(id, &raw, WNOHANG);
    if (ended == id) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      return *status;
    }
    if (ended < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for the child process");
    if (waited >= kPatienceMilliseconds) throw std::runtime_error("the child process does not end");
    usleep(kPollMilliseconds * 1000);
  }
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string text = std::string(line) + '\n';
  if (send(channel, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text)) {
    throw std::runtime_error("the child process has ended");
  }
}

std::string ChildProcess::ReadLine() {
  std::size_t end = 0;
  // One read may bring several lines or part of one. From "a\nb" this returns a and keeps b in
  // `unread` for the next call.
  while ((end = unread.find('\n')) == std::string::npos) {
    pollfd readable{.fd = channel, .events = POLLIN};
    if (poll(&readable, 1, kPatienceMilliseconds) <= 0) throw std::runtime_error("the child process does not answer");
    std::array<char, 4096> chunk;
    const ssize_t count = read(channel, chunk.data(), chunk.size());
    if (count <= 0) throw std::runtime_error("the child process has ended");
    unread.append(chunk.data(), count);
  }
  std::string line = unread.substr(0, end);
  unread.erase(0, end + 1);
  return line;
}

}  // namespace zantrix
