#pragma once

#include <deque>
#include <memory>

#include "framework/singleton.h"
#include "net/message.h"

namespace zantrix {

/// Holds the messages that wait for the login, and afterwards lets one go at each fixed step.
class SendMessageWorker : public Singleton<SendMessageWorker> {
 public:
  bool IsEmpty() const { return queue.empty(); }
  void AddQueue(const CSMessageWaitLoginSuccess& message);

 private:
  void OnFixedUpdate() override;

  std::deque<std::unique_ptr<CSMessage>> queue;

  FIELDS(SendMessageWorker, (Component))
};

}  // namespace zantrix
