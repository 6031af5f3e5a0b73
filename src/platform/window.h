#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/key.h"

namespace platform {

struct Bitmap;

/// The left mouse button, or the first finger.
struct PointerEvent {
  enum class Action { Press, Move, Release };
  Action action;
  /// From the window's top left.
  glm::vec2 pixel;
};

struct WheelEvent {
  glm::vec2 notches;
};

/// Typed or pasted, in UTF-8.
struct TextEvent {
  std::string text;
};

/// `Closed` also stands for SIGINT and SIGTERM.
enum class StateEvent { Hidden, Shown, FocusLost, FocusGained, Closed };

using WindowEvent = std::variant<PointerEvent, WheelEvent, TextEvent, Key, StateEvent>;

/// A resizable window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
 public:
  /// Opens at the given shape, as large as suits the desktop. Throws `gl::Error` without a display or a context.
  Window(const std::string& title, float aspect);
  ~Window();

  /// Gives a process without a window a context to draw pictures with. Does nothing when there is one already.
  static void EnsureContext();

  glm::ivec2 Pixels() const;
  void SetIcon(const Bitmap& picture);
  /// Turns the input method, and on a phone the keyboard, on or off.
  void SetTextInput(bool wanted);

  /// What happened since the last call. With nothing to tell, it sleeps until there is or `patience` runs out.
  std::vector<WindowEvent> TakeEvents(std::chrono::milliseconds patience = {});
  /// Shows what was drawn, and waits until the display wants the next frame.
  void Present();

 private:
  class Surface;

  std::unique_ptr<Surface> surface;
  std::chrono::steady_clock::time_point nextFrameDue;
};

}  // namespace platform
