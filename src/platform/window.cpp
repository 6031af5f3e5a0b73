/*
 * Opens an SDL window with an OpenGL ES 3 context, translates SDL's events into `WindowEvent`
 * values and paces the frames. The visible window and the hidden one of `EnsureContext` are both
 * made by `Surface`, whose `Video` member starts the video subsystem. Hints that choose the driver
 * must therefore be set before a `Surface` is constructed. Pointer positions pass from
 * `TakeEvents` through `Translate`, which scales them from window points to the pixels that are
 * drawn.
 */
#include "platform/window.h"

#include <algorithm>
#include <optional>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/bitmap.h"
#include "platform/gl.h"

namespace platform {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr int kUsualHeight = 960;
constexpr int kTallestHeight = 1280;
constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr int kUsualRefreshRate = 60;

// Quotes SDL's latest error, so it belongs right after the call that failed.
[[noreturn]] void Fail(std::string_view what) { throw gl::Error(fmt::format("{} ({})", what, SDL_GetError())); }

/// Keeps SDL's video subsystem running.
class Video {
 public:
  Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  }
  // SDL counts starts and stops of a subsystem. A copy would stop it once more than it was
  // started.
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// SDL settles for a driver that shows nothing when it finds no display.
bool FellBackToNoDisplay() {
  // Needs a running `Video`: without one SDL returns null here, which a string view cannot take.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A hint, or the environment variable behind it, means that the driver was asked for, and then
  // it is accepted.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 SizeForDesktop(float aspect) {
  SDL_Rect desktop;
  const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
  // A usable height of 1000 gives 900, and one of 1600 gives 1280 instead of 1440. The width
  // follows from the height: at an aspect of 0.5, a height of 900 makes the window 450 wide.
  const float height = known ? std::min<float>(desktop.h * kShareOfDesktop, kTallestHeight) : kUsualHeight;
  return glm::round(glm::vec2(height * aspect, height));
}

std::optional<Key> EditingKey(SDL_Keycode code) {
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return std::nullopt;
}

std::optional<WindowEvent> TranslateKey(const SDL_Keysym& key) {
  // Keys that type characters yield nothing here, because SDL delivers their text separately as
  // `SDL_TEXTINPUT`. Ctrl+V types nothing, so its text is fetched from the clipboard.
  if (key.sym != SDLK_v || !(key.mod & KMOD_CTRL)) return EditingKey(key.sym);
  // SDL hands over a copy that the caller must free with `SDL_free`.
  const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
  return TextEvent{pasted ? pasted.get() : ""};
}

std::optional<WindowEvent> TranslateState(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return StateEvent::Hidden;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return StateEvent::Shown;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return StateEvent::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return StateEvent::FocusGained;
    default:
      return std::nullopt;
  }
}

/// SDL reports the first finger as the mouse, and leaves the others out.
std::optional<WindowEvent> Translate(const SDL_Event& event, glm::vec2 density) {
  using enum PointerEvent::Action;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent{event.button.state ? Press : Release, glm::vec2(event.button.x, event.button.y) * density};
    case SDL_MOUSEMOTION:
      // Sent whether or not a button is held, so a `Move` need not follow a `Press`.
      return PointerEvent{Move, glm::vec2(event.motion.x, event.motion.y) * density};
    case SDL_MOUSEWHEEL:
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_KEYDOWN:
      return TranslateKey(event.key.keysym);
    case SDL_WINDOWEVENT:
      return TranslateState(event.window.event);
    case SDL_QUIT:
      return StateEvent::Closed;
    default:
      return std::nullopt;
  }
}

}  // namespace

/// An SDL window and its context.
class Window::Surface {
 public:
  void Open(const std::string& title, glm::ivec2 size, Uint32 flags) {
    // The attributes must be set before the window is created, since they decide which pixel
    // format it gets.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    // Only offscreen pictures are drawn with depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Covers both failures: without a window no context was attempted, and the pointer is still
    // null.
    if (!context) Fail("OpenGL ES 3 is not available");
  }

  SDL_Window* Handle() const { return window.get(); }

 private:
  // Members are destroyed from the last to the first, so the context goes before its window, and
  // the video subsystem stops after both.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const std::string& title, float aspect) {
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Wayland cannot work without this folder, and says so on the terminal when it is tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  surface = std::make_unique<Surface>();
  // The driver is known only once the `Surface` has started the subsystem, so this check comes
  // after its construction but before a window is opened.
  if (FellBackToNoDisplay()) throw gl::Error("there is no display to open a window on (is DISPLAY set?)");
  surface->Open(title, SizeForDesktop(aspect), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(surface->Handle(), kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input switched on; it stays off until `SetTextInput` asks for it.
  SDL_StopTextInput();
}

Window::~Window() = default;

void Window::EnsureContext() {
  if (SDL_GL_GetCurrentContext()) return;
  // The override priority outranks the environment, so the offscreen driver is used even where a
  // display exists.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SIGINT and SIGTERM keep their usual effect on the process, instead of turning into a quit
  // event in SDL's queue.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  // It lasts for the process, so that it outlives every texture however often the engine restarts.
  [[maybe_unused]] static const std::unique_ptr<Surface> offscreen = [] {
    // If opening throws, the static stays uninitialized and the next call tries again.
    auto hidden = std::make_unique<Surface>();
    hidden->Open("", {1, 1}, SDL_WINDOW_HIDDEN);
    return hidden;
  }();
}

glm::ivec2 Window::Pixels() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(surface->Handle(), &pixels.x, &pixels.y);
  return pixels;
}

void Window::SetIcon(const Bitmap& picture) {
  // The surface borrows the bitmap's pixels, and SDL's signature has no const for them.
  // `SDL_SetWindowIcon` makes its own copy, so the surface can be freed right afterwards.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
                                                         picture.width, picture.height, 32,
                                                         static_cast<int>(picture.RowBytes()), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(surface->Handle(), icon);
  SDL_FreeSurface(icon);
}

void Window::SetTextInput(bool wanted) {
  if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::vector<WindowEvent> Window::TakeEvents(std::chrono::milliseconds patience) {
  // With a null event SDL only waits and leaves what arrived in the queue, where the loop below
  // finds it.
  if (patience.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
  glm::ivec2 points;
  SDL_GetWindowSize(surface->Handle(), &points.x, &points.y);
  // A window 400 points wide with 800 pixels has a density of 2, so a click at 100 becomes pixel
  // 200. The lower bound of 1 avoids dividing by zero.
  const glm::vec2 density = glm::vec2(Pixels()) / glm::vec2(glm::max(points, 1));

  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<WindowEvent> translated = Translate(event, density)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::Present() {
  SDL_GL_SwapWindow(surface->Handle());

  // Not every driver waits for the display. The cap lies just above its rate, so that it never delays one that does.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(surface->Handle()), &mode);
  // A display at 60 Hz gives a cap of 61, or about 16.4 ms a frame. An unknown rate is 0 and
  // counts as 60.
  const int cap = (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate) + 1;
  const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / cap;
  // On schedule, the due time advances by exactly one frame, so small delays even out. After a
  // long stall it is set to one frame ago, which prevents a burst of frames to catch up.
  nextFrameDue = std::max(nextFrameDue + frame, std::chrono::steady_clock::now() - frame);
  std::this_thread::sleep_until(nextFrameDue);
}

}  // namespace platform
