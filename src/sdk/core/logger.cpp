/*
 * Writes log lines inside a colour tag, and unpacks grouped or wrapped errors until plain messages
 * remain.
 */
#include "sdk/core/logger.h"

#include "sdk/core/errors.h"

namespace varnok {

using platform::Log;

void ColorLog::Write(Log::Level level, std::string_view text) const {
  if (Log::Verbose()) Log::Write(level, fmt::format("<color={0}> {1} </color>", GetColor(), text));
}

void ColorLog::Write(Log::Level level, const std::exception_ptr& error) const {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const AggregateException& aggregate) {
    for (const std::exception_ptr& inner : aggregate.Inner()) Write(level, inner);
  } catch (const std::nested_exception& wrapper) {
    // The wrapper's own message is not written. A null nested error is not rethrown above, so it
    // writes nothing.
    Write(level, wrapper.nested_ptr());
  } catch (const std::exception& plain) {
    Write(level, plain.what());
  }
}

}  // namespace varnok
