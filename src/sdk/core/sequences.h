#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/sequence.h"

namespace varnok {

/// Lasts as long as one wait of the engine, which runs on the SDK's host.
class YieldInstructionSequence : public Sequence {
 public:
  explicit YieldInstructionSequence(engine::Wait instruction) : instruction(std::move(instruction)) {}

  const engine::Wait& YieldInstruction() const { return instruction; }

 private:
  Steps Enumerator() override;

  const engine::Wait instruction;
};

/// Lasts a number of steps.
class WaitForFrame : public Sequence {
 public:
  explicit WaitForFrame(int frames) : frames(frames) {}

 private:
  Steps Enumerator() override;

  const int frames;
};

/// Runs sequences one after another, and fails with the first that fails.
class ChainSequence : public Sequence {
 public:
  explicit ChainSequence(std::vector<std::shared_ptr<Sequence>> sequences) : sequences(std::move(sequences)) {}

 private:
  Steps Enumerator() override;
  void OnException(std::exception_ptr error) override;

  const std::vector<std::shared_ptr<Sequence>> sequences;
  std::shared_ptr<Sequence> runningSequence;
};

/// Runs sequences side by side. When one fails it cancels the others and fails too.
class MultiSequence : public Sequence {
 public:
  explicit MultiSequence(std::vector<std::shared_ptr<Sequence>> sequences) : sequences(std::move(sequences)) {}

  /// Steps that advance this sequence until one of its own is done, and then cancel the others.
  Steps WaitOne();

 private:
  Steps Enumerator() override;
  void OnException(std::exception_ptr error) override;
  void CancelAll();

  const std::vector<std::shared_ptr<Sequence>> sequences;
};

/// One HTTP request without a worker thread. Its value is the body of the reply.
class HttpSequence : public SequenceOf<std::string> {
 public:
  HttpSequence(std::string requestType, std::string url, std::string jsonBody = {},
               std::map<std::string, std::string> headers = {})
      : requestType(std::move(requestType)),
        url(std::move(url)),
        jsonBody(std::move(jsonBody)),
        headers(std::move(headers)) {}

  const std::string requestType;
  const std::string url;
  const std::string jsonBody;
  const std::map<std::string, std::string> headers;

 private:
  Steps Enumerator() override;
};

}  // namespace varnok
