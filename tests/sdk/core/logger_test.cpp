/*
 * Checks how the logger writes a plain message, a group of errors and a wrapped error. `Logged`
 * runs the calls while stderr is captured and returns the text, which the test searches for the
 * coloured tag around each message.
 */
#include "sdk/core/logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/errors.h"

namespace varnok {
namespace {

using testing::HasSubstr, testing::Not;

/// What the core's logger writes for each call, with the log made verbose meanwhile.
std::string Logged(const std::function<void()>& calls) {
  // The earlier setting is put back, so that a test that runs later in this process does not
  // inherit the verbose log.
  const bool verbose = platform::Log::Verbose();
  platform::Log::SetVerbose(true);
  testing::internal::CaptureStderr();
  calls();
  platform::Log::SetVerbose(verbose);
  return testing::internal::GetCapturedStderr();
}

std::exception_ptr ErrorOf(const std::string& message) { return std::make_exception_ptr(VSdkException(message)); }

TEST(SdkLog, TagsItsColourAndWritesTheErrorsThatAnotherGroupsOrWraps) {
  EXPECT_THAT(Logged([] { VARNOK_LOG(CoreLogger, Info, "abc"); }), HasSubstr("<color=#ecbd77> abc </color>"));

  const std::string grouped = Logged([] {
    VARNOK_LOG(CoreLogger, Warning, std::make_exception_ptr(AggregateException({ErrorOf("one"), ErrorOf("two")})));
  });
  EXPECT_THAT(grouped, HasSubstr("<color=#ecbd77> one </color>"));
  EXPECT_THAT(grouped, HasSubstr("<color=#ecbd77> two </color>"));
  EXPECT_THAT(grouped, Not(HasSubstr("One or more errors")));

  const std::string wrapped = Logged([] {
    try {
      try {
        throw VSdkException("inner");
      } catch (...) {
        // Thrown inside the handler, the new error carries `inner` as its nested one. The log must
        // name that cause and leave out the wrapper's own message.
        std::throw_with_nested(std::runtime_error("wrapper"));
      }
    } catch (...) {
      VARNOK_LOG(CoreLogger, Error, std::current_exception());
    }
  });
  EXPECT_THAT(wrapped, HasSubstr("<color=#ecbd77> inner </color>"));
  EXPECT_THAT(wrapped, Not(HasSubstr("wrapper")));
}

}  // namespace
}  // namespace varnok
