#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// The app-analytics and push-messaging service. Its answers come later, and may come on any thread.
class IAppAnalytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const Parameter&) const = default;
  };
  struct Dependencies {
    bool available = false;
    /// The service's own word for their state.
    std::string status;
  };
  struct Token {
    std::string value;
    /// Empty when the token was fetched.
    std::string error;
  };

  virtual ~IAppAnalytics() = default;

  virtual void CheckAndFixDependencies(std::function<void(Dependencies)> done) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void FetchMessagingToken(std::function<void(Token)> done) = 0;
  virtual void LogEvent(const std::string& name, std::vector<Parameter> parameters = {}) = 0;
};

}  // namespace platform
