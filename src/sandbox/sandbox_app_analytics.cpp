/*
 * Answers the dependency check and the token request later, through AnswerLater, and logs and
 * remembers events at once.
 */
#include "sandbox/sandbox_app_analytics.h"

#include "sandbox/sandbox_support.h"

namespace zantrix {

void SandboxAppAnalytics::CheckAndFixDependencies(std::function<void(Dependencies)> done) {
  AnswerLater({this, [this, done] { done({available, available ? "Available" : "UnavailableMissing"}); }});
}

void SandboxAppAnalytics::FetchMessagingToken(std::function<void(Token)> done) {
  // Settled at the time of the request, so changing tokenFails before the answer has no effect on
  // it.
  const Token token = tokenFails ? Token{.error = "The sandbox has no messaging token"} : Token{SandboxId("messaging")};
  AnswerLater({this, [done, token] { done(token); }});
}

void SandboxAppAnalytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  Log::Info("App analytics (sandbox): {}", name);
  Remember(events, {name, std::move(parameters)});
}

}  // namespace zantrix
