#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace varnok {

/// An analytics service on loopback that takes every log it is sent, and can be told to hold its answer to the next
/// post until it is let go, so that a test can act while a post is under way.
class HeldService {
 public:
  HeldService();
  ~HeldService();

  /// "http://127.0.0.1:PORT".
  std::string Url() const { return url; }
  /// The answer to the next post waits for `LetGo`.
  void HoldNext();
  /// Waits until a post is being held; false when none is within `seconds`.
  bool AwaitHeld(double seconds = 30);
  void LetGo();
  /// The bodies of the posts that it has received, oldest first.
  std::vector<std::string> Bodies();

 private:
  void Serve();
  void Answer(int connection);

  int listener = -1;
  std::string url;
  std::mutex mutex;
  std::condition_variable changed;
  bool holdNext = false;
  bool holding = false;
  bool closing = false;
  std::vector<std::string> bodies;
  std::thread thread;
};

}  // namespace varnok
