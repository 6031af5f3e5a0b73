#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "framework/prelude.h"

namespace zantrix {

struct CSSCResponse;

/// A message that was sent and awaits its acknowledgement.
class VFuture {
 public:
  explicit VFuture(Calendar::Instant timeOut) : timeOut(timeOut) {}

  void AddActionOnResponse(Handler<const CSSCResponse&> action) { onResponse = std::move(action); }

 private:
  friend class VFutureManager;

  Calendar::Instant timeOut;
  Handler<const CSSCResponse&> onResponse;
};

/// Matches acknowledgements to their futures, and forgets those that have expired.
class VFutureManager : public Object {
 public:
  VFutureManager();
  static VFutureManager& Instance() { return Global<VFutureManager>(); }

  std::shared_ptr<VFuture> Put(const std::string& messageId, int timeOutSeconds);
  void OnResponse(const CSSCResponse& response);

 private:
  Routine Expire();

  std::map<std::string, std::shared_ptr<VFuture>> messageId2Future;
};

}  // namespace zantrix
