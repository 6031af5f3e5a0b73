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
  r = wanted;
  _id = platform::RandomId::Uuid();
  Send();
  return VFutureManager::Instance().Put(*_id, timeOut);
}

void CSMessageWaitLoginSuccess::Send() const {
  if (!NetLink::SessionActive()) return;
  SendMessageWorker& worker = SendMessageWorker::Instance();
  UserDataManager::Instance().LoginSuccess() && worker.IsEmpty() ? SendNow() : worker.AddQueue(*this);
}

}  // namespace zantrix
