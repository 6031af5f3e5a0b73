/*
 * Builds waits, chains, parallel groups and HTTP requests out of steps. A chain yields each member
 * to be run in its place, while a group advances its members itself; the others yield until their
 * work is over. On an error, chains and groups cancel what is still running before they record it.
 */
#include "sdk/core/sequences.h"

#include <algorithm>

#include "engine/device/http.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/http_actions.h"

namespace varnok {
namespace {

engine::Routine Await(engine::Wait instruction) { co_await instruction; }

}  // namespace

Steps YieldInstructionSequence::Enumerator() {
  // A routine on the host does the engine's waiting, and these steps only watch it.
  const engine::RoutineHandle waiting = VGameObj::Instance().StartRoutine(Await(instruction));
  while (waiting.Running()) co_yield kNextStep;
}

Steps WaitForFrame::Enumerator() {
  for (int frame = 0; frame < frames; ++frame) co_yield kNextStep;
}

Steps ChainSequence::Enumerator() {
  for (const auto& sequence : sequences) {
    runningSequence = sequence;
    co_yield sequence;
    if (sequence->Failed()) std::rethrow_exception(sequence->Exception());
  }
}

void ChainSequence::OnException(std::exception_ptr error) {
  if (runningSequence) runningSequence->Cancel();
  Sequence::OnException(std::move(error));
}

Steps MultiSequence::Enumerator() {
  while (true) {
    bool advanced = false;
    for (const auto& sequence : sequences) {
      // `MoveNext` still returns true on the advance that ends a member, so it takes one more pass
      // to end the group: a lone `WaitForFrame(1)` advances twice, and the third pass finds
      // nothing to do.
      advanced |= sequence->MoveNext();
      if (sequence->Failed()) std::rethrow_exception(sequence->Exception());
    }
    if (!advanced) co_return;
    co_yield kNextStep;
  }
}

void MultiSequence::OnException(std::exception_ptr error) {
  CancelAll();
  Sequence::OnException(std::move(error));
}

Steps MultiSequence::WaitOne() {
  while (std::ranges::none_of(sequences, &Sequence::Done) && MoveNext()) co_yield kNextStep;
  // Cancelling skips members already done, so the one that finished keeps its value.
  CancelAll();
}

void MultiSequence::CancelAll() {
  for (const auto& sequence : sequences) sequence->Cancel();
}

Steps HttpSequence::Enumerator() {
  const engine::HttpCall call =
      engine::Http::Start(JsonRequest(requestType, url, headers, jsonBody, "application/json"));
  while (!call.Done()) co_yield kNextStep;
  if (!call.Response().Ok()) throw SequenceException(call.Response().error);
  co_yield call.Response().body;
}

}  // namespace varnok
