/*
 * Decides how a message leaves: over `NetLink`, as a datagram, or by way of the queue that waits
 * for the login.
 */
#include "net/message.h"

#include "net/account/send_message_worker.h"
#include "net/net_link.h"
#include "net/session/future.h"
#include "net/session/udp_network_manager.h"
#include "platform/digest.h"
#include "player/user_data_manager.h"

namespace zantrix {

void CSMessage::Send() const { NetLink::Send(*this); }

void CSMessage::Send(TransportType transportType) const {
  transportType == TransportType::UDP ? UDPNetworkManager::Instance().Send(*this) : Send();
}

std::shared_ptr<VFuture> CSMessage::Send(Acknowledge wanted, int timeOut) {
  // Both fields travel with the message, so they are set before it goes; the future is filed under
  // the same `_id`.
  r = wanted;
  _id = platform::RandomId::Uuid();
  Send();
  return VFutureManager::Instance().Put(*_id, timeOut);
}

void CSMessageWaitLoginSuccess::Send() const {
  if (!NetLink::SessionActive()) return;
  WouldWait() ? SendMessageWorker::Instance().AddQueue(*this) : SendNow();
}

bool CSMessageWaitLoginSuccess::WouldWait() {
  // A queue that is not yet empty holds back later messages even after the login, which keeps them
  // in order.
  return NetLink::SessionActive() &&
         (!UserDataManager::Instance().LoginSuccess() || !SendMessageWorker::Instance().IsEmpty());
}

}  // namespace zantrix
