/*
 * Runs the game in a window, from the opening of the window to the game's end. Each turn of the
 * loop takes the window's events, passes them to the input queues or the engine's state, and then,
 * unless the game is paused, steps it by the time since the last frame and draws it. Input is thus
 * queued before the step of the same turn.
 */
#include "app/window_loop.h"

#include <chrono>

#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/input.h"
#include "platform/files.h"
#include "platform/window.h"

namespace zantrix {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a hidden window sleeps at a time; a signal is noticed within it.
constexpr std::chrono::milliseconds kHiddenNap{250};
constexpr int kIconSide = 128;

/// Carries the window's events to the game, and the game's frames to the window.
class WindowLoop {
 public:
  WindowLoop(platform::Window& window, Application& game) : window(window), game(game) {}

  void Run() {
    while (!Engine::QuitRequested()) {
      // While paused no frame is drawn, so this wait is what keeps the loop from spinning;
      // otherwise it takes what is there and goes on.
      const auto events = window.TakeEvents(Engine::Paused() ? kHiddenNap : std::chrono::milliseconds::zero());
      // Brought up to date before the events, whose pointer positions are converted from pixels by
      // `Screen`.
      Screen::SetWindowPixels(window.Pixels());
      for (const platform::WindowEvent& event : events) std::visit([this](const auto& e) { Handle(e); }, event);
      // Asked anew, as an event just handled may have paused or resumed the game.
      if (!Engine::Paused()) RunFrame();
    }
  }

 private:
  void RunFrame() {
    const Clock::time_point now = Clock::now();
    // The exchange yields the last frame's time and stores this one's: frames 16 ms apart step the
    // game by 0.016 s.
    game.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    window.SetTextInput(Input::WantsText());
    Guarded(&Renderer::DrawToWindow);
    window.Present();
  }

  void Handle(const platform::PointerEvent& event) {
    using enum platform::PointerEvent::Action;
    const auto queue = event.action == Press  ? Input::QueuePress
                       : event.action == Move ? Input::QueueMove
                                              : Input::QueueRelease;
    queue(Screen::FromPixels(event.pixel));
  }

  void Handle(const platform::WheelEvent& event) { Input::QueueWheel(event.notches); }
  void Handle(const platform::TextEvent& event) { Input::QueueText(event.text); }
  void Handle(platform::Key key) { Input::QueueKey(key); }

  void Handle(platform::StateEvent event) {
    using enum platform::StateEvent;
    switch (event) {
      case Hidden:
        return game.SetPaused(true);
      case Shown:
        // Leaves the hidden time out: after ten seconds away, the next step would otherwise be ten
        // seconds long. When the game was not paused, the clock stays as it is, so no time is
        // lost.
        if (Engine::Paused()) lastFrame = Clock::now();
        return game.SetPaused(false);
      case FocusLost:
      case FocusGained:
        return game.SetFocused(event == FocusGained);
      case Closed:
        return Engine::RequestQuit();
    }
  }

  platform::Window& window;
  Application& game;
  Clock::time_point lastFrame = Clock::now();
};

void SetIcon(platform::Window& window) {
  const std::string svg = platform::Files::Read(Assets::File("Art/Logo/app_icon.svg")).value_or("");
  // The icon is optional: without a picture, the window simply keeps the one it has.
  if (const auto icon = platform::RasteriseSvg(svg, kIconSide)) window.SetIcon(*icon);
}

}  // namespace

void RunInWindow(ApplicationOptions options) {
  // The window comes first and goes last: the game's textures need its context.
  platform::Window window("Zantrix", Screen::kDesignWidth / Screen::kDesignHeight);
  SetIcon(window);
  // `Application` hands this size to `Screen`, so the first scene starts with the real window's
  // size and not the default 540 by 960.
  options.windowPixels = window.Pixels();
  Application game(options);
  game.Start(kFirstScene);
  WindowLoop(window, game).Run();
  game.Quit();
}

}  // namespace zantrix
