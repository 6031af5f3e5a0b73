/*
 * Turns messages into JSON and back by means of their reflected record types, and formats messages
 * for the log. Writing looks up the record type of a message's dynamic class. Reading goes from
 * the event name to a record type through the table that the `VClientManager` constructor fills,
 * so a class registered after that is not found by `Read`.
 */
#include "net/session/message_codec.h"

#include <stdexcept>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/reflect/json.h"
#include "engine/reflect/types.h"
#include "net/session/session_messages.h"

namespace zantrix {
namespace {

const RecordType& ClassOf(const VMessage& message) {
  const RecordType* type = Global<Types>().Find(typeid(message));
  if (!type) throw std::logic_error(TypeName(typeid(message)) + " must be registered to be sent");
  return *type;
}

// Descends through objects and arrays, and replaces the whole value of a matching key, even if
// that value is itself an object. `{"a":[{"token":"x"}]}` becomes `{"a":[{"token":"(hidden)"}]}`.
// The key must match exactly, case included.
void HideSecrets(Json& json) {
  if (!json.is_structured()) return;
  for (const auto& entry : json.items()) {
    const bool isSecret = entry.key() == "token" || entry.key() == "password" || entry.key() == "purchaseToken";
    isSecret ? void(entry.value() = "(hidden)") : HideSecrets(entry.value());
  }
}

}  // namespace

// The cast to a void pointer gives the address of the whole object, which is what the record type
// from `ClassOf` describes. A base class pointer may point elsewhere in it.
Json WriteMessage(const VMessage& message) { return WriteJson(ClassOf(message), dynamic_cast<const void*>(&message)); }

std::unique_ptr<CSMessage> CopyMessage(const CSMessage& message) {
  auto copy = Types::Create<CSMessage>(ClassOf(message));
  CopyValue(ClassOf(message), dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(&message));
  return copy;
}

VClientManager::VClientManager() {
  // The event name comes from a virtual method, so it takes an object of each class to ask for it.
  for (const auto& sample : Global<Types>().CreateAll<SCMessage>()) {
    evt2Type[std::string(sample->GetEvent())] = &ClassOf(*sample);
  }
}

std::unique_ptr<SCMessage> VClientManager::Read(std::string_view event, const Json& payload) const {
  const auto found = evt2Type.find(event);
  if (found == evt2Type.end()) return nullptr;
  if (!payload.is_object()) throw DataError("the payload is not an object");
  auto message = Types::Create<SCMessage>(*found->second);
  ReadJson(*found->second, dynamic_cast<void*>(message.get()), payload);
  return message;
}

std::string LogUtil::Describe(const VMessage& message) {
  Json json = WriteMessage(message);
  HideSecrets(json);
  // The offset is added beforehand because `gmtime` applies none, so the line shows local time.
  const std::time_t local = std::chrono::system_clock::to_time_t(Calendar::Now() + Calendar::UtcOffset());
  return fmt::format("<color={}>{:%F %T} -- {}: {}</color>",
                     dynamic_cast<const SCMessage*>(&message) ? "#779933" : "#0092cc", fmt::gmtime(local),
                     FullTypeName(typeid(message)), DumpJson(json));
}

void LogUtil::Debug(const VMessage& message) {
  const bool isKeepAlive = dynamic_cast<const VPing*>(&message) || dynamic_cast<const VPong*>(&message);
  if (Log::Verbose() && !isKeepAlive) Log::Warning("{}", Describe(message));
}

}  // namespace zantrix
