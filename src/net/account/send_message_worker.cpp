/*
 * Sends queued messages in the order they came, as long as the session is active and the login has
 * succeeded.
 */
#include "net/account/send_message_worker.h"

#include "net/net_link.h"
#include "net/session/message_codec.h"
#include "player/user_data_manager.h"

namespace zantrix {

void SendMessageWorker::AddQueue(const CSMessageWaitLoginSuccess& message) {
  // A copy, since the caller's message may be gone before its turn comes.
  queue.push_back(CopyMessage(message));
  Log::Info("Add Queue___________");
}

void SendMessageWorker::OnFixedUpdate() {
  if (queue.empty() || !NetLink::SessionActive() || !UserDataManager::Instance().LoginSuccess()) return;
  queue.front()->Send();
  queue.pop_front();
  Log::Info("SendNnow___________");
}

}  // namespace zantrix
