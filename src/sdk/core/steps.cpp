/*
 * Wraps a coroutine's frame as a stepper that its `Steps` share: copies advance one common
 * position, and the frame is destroyed with the last of them.
 */
#include "sdk/core/steps.h"

namespace varnok {
namespace {

class CoroutineStepper : public IStepper {
 public:
  using Frame = std::coroutine_handle<Steps::promise_type>;

  explicit CoroutineStepper(Frame frame) : frame(frame) {}
  CoroutineStepper(const CoroutineStepper&) = delete;
  ~CoroutineStepper() override { frame.destroy(); }

  bool MoveNext() override {
    // Resuming a finished coroutine is undefined behaviour.
    if (frame.done()) return false;
    frame.resume();
    // The coroutine has ended by now, so later calls return false.
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    return !frame.done();
  }
  const std::any& Current() const override { return frame.promise().current; }

 private:
  Frame frame;
};

}  // namespace

Steps Steps::promise_type::get_return_object() {
  return Steps(std::make_shared<CoroutineStepper>(CoroutineStepper::Frame::from_promise(*this)));
}

}  // namespace varnok
