/*
 * Writes a log as JSON from its record type and wraps it for the sending queue.
 */
#include "sdk/analytics/flex_log.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/json.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/core/time.h"

namespace varnok {

// The cast yields the address of the most derived object, which is what kind describes; the
// IFlexLog part may lie elsewhere in it.
std::string IFlexLog::ToJson() const { return engine::WriteJsonText(*kind, dynamic_cast<const void*>(this)); }

std::shared_ptr<DataWrapper> IFlexLog::Wrap() const { return std::make_shared<DataWrapper>(*this); }

void IFlexLog::Send() { LogSendService::Instance().Enqueue(Wrap()); }

PlainFlexLog::PlainFlexLog(const engine::RecordType& kind)
    : IFlexLog(kind), clientCreateDate(VTime::CurrentTimeMillis()) {}

std::string PlainFlexLog::ToJson() const {
  engine::Json json = engine::ParseJson(IFlexLog::ToJson());
  json["Event"] = Event();
  return engine::DumpJson(json);
}

}  // namespace varnok
