#include "engine/ui/input.h"

#include <deque>
#include <variant>

#include "engine/core/global.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

struct Moved {
  Vec2 position;
};
struct Pressed {};
struct Released {};
struct Wheeled {
  Vec2 notches;
};
using Action = std::variant<Moved, Pressed, Released, Wheeled, std::string, Key>;

struct InputState {
  void operator()(Moved moved) {
    movedWhileHeld |= pointer.Held() && moved.position != pointer.Position();
    pointer.MoveTo(moved.position);
  }
  void operator()(Pressed) {
    // The release of the last press may have been lost outside the window.
    pointer.Cancel();
    const Ref<Node> hit = HitTest(pointer.Position());
    const Ref<InputField> field = InputField::Focused();
    if (field && !(hit && hit->IsWithin(field->GetNode()))) field->Blur();
    Input::OnPressed.Raise(pointer.Position());
    pointer.Press(hit);
  }
  void operator()(Released) { pointer.Release(); }
  void operator()(Wheeled wheeled) const { pointer.Scroll(wheeled.notches); }
  void operator()(const std::string& text) const {
    if (const Ref<InputField> field = InputField::Focused()) field->Type(text);
  }
  void operator()(Key key) const {
    if (const Ref<InputField> field = InputField::Focused()) field->Press(key);
  }

  std::deque<Action> queue;
  Pointer pointer;
  bool movedWhileHeld = false;
};

void Queue(Action action) { Global<InputState>().queue.push_back(std::move(action)); }

}  // namespace

Vec2 Input::PointerPosition() { return Global<InputState>().pointer.Position(); }

bool Input::PointerHeld() { return Global<InputState>().pointer.Held(); }

bool Input::WantsText() { return InputField::Focused() != nullptr; }

void Input::QueuePress(Vec2 position) {
  QueueMove(position);
  Queue(Pressed{});
}

void Input::QueueMove(Vec2 position) { Queue(Moved{position}); }

void Input::QueueRelease(Vec2 position) {
  QueueMove(position);
  Queue(Released{});
}

void Input::QueueWheel(Vec2 notches) { Queue(Wheeled{notches}); }

void Input::QueueText(std::string text) { Queue(std::move(text)); }

void Input::QueueKey(Key key) { Queue(key); }

void Input::Dispatch() {
  auto& state = Global<InputState>();
  state.movedWhileHeld = false;
  bool released = false;
  while (!state.queue.empty()) {
    // A tap must meet the screen that the one before it left, and what a click opens appears later in its frame.
    if (released && std::holds_alternative<Pressed>(state.queue.front())) return;
    // What follows the pointer in its updates must see where a quick drag ended before it is told to let go.
    if (state.movedWhileHeld && std::holds_alternative<Released>(state.queue.front())) return;
    const Action action = std::move(state.queue.front());
    state.queue.pop_front();
    released |= std::holds_alternative<Released>(action);
    std::visit(state, action);
  }
}

void Input::Cancel() {
  auto& state = Global<InputState>();
  state.queue.clear();
  state.pointer.Cancel();
}

}  // namespace engine
