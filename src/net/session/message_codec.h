#pragma once

#include <map>
#include <memory>

#include "engine/reflect/type_of.h"
#include "net/message.h"

namespace zantrix {

Json WriteMessage(const VMessage& message);
std::unique_ptr<CSMessage> CopyMessage(const CSMessage& message);

/// Knows the class of each event that the server sends.
class VClientManager {
 public:
  VClientManager();
  static const VClientManager& Instance() { return Global<VClientManager>(); }

  /// Null for an event that no class has. Throws `DataError` when the payload does not read.
  std::unique_ptr<SCMessage> Read(std::string_view event, const Json& payload) const;
  const auto& GetSCClasses() const { return evt2Type; }

 private:
  std::map<std::string, const RecordType*, std::less<>> evt2Type;
};

struct LogUtil {
  /// The line that the log gets for a message, with its secrets hidden.
  static std::string Describe(const VMessage& message);
  /// Pings and pongs are left out.
  static void Debug(const VMessage& message);
};

}  // namespace zantrix
