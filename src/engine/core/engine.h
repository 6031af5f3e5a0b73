#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {

/// The moments of start-up, in order.
enum class Moment { CodeLoaded, BeforeSplash, BeforeFirstScene, AfterFirstScene };

/// Where a system runs in the frame.
///
/// A frame is: scene change, `Input`, start hooks, fixed updates, updates, routines, `Animation`, late updates,
/// end-of-frame destruction, `Layout`.
enum class Phase { Input, Animation, Layout };

/// One run of the game: the frame loop and the life of every `Global`. It knows nothing of windows or drawing.
class Engine {
 public:
  /// The game is about to be paused or to lose the focus; no component has heard of it yet.
  static inline Event<> OnInterrupted;
  /// The game has been paused, and every component has heard of it: for what must reach the disk before the phone
  /// may stop the game unseen.
  static inline Event<> OnPaused;

  Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Destroys every node, runs the shutdown hooks and then destroys the globals.
  ~Engine();

  // For the modules' `Register...` functions.
  static void At(Moment moment, std::function<void()> hook);
  static void Every(Phase phase, std::function<void()> system);
  /// For stopping threads: these run, the latest first, when the nodes are gone and the globals still stand.
  static void AtShutdown(std::function<void()> hook);

  /// Runs the start-up moments around the loading of the first scene; with an empty name there is no scene.
  void Start(const std::string& firstScene);
  /// Runs one frame. A frame longer than a third of a second counts as that in scaled time.
  void Step(float seconds);

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Pauses, as a phone does, and then tells the components that the application is quitting.
  void Quit();

  static bool Paused();
  /// Asks whoever runs the frames to quit.
  static void RequestQuit();
  static bool QuitRequested();

 private:
  float fixedBacklog = 0;
};

}  // namespace engine
