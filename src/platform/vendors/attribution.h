#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The service that tells which advertisement led to an install, and what the install has earned since.
class IAttribution {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;
  enum class Mediation { IronSource, AppLovinMax };
  struct AdRevenue {
    std::string monetizationNetwork;
    Mediation mediation = Mediation::IronSource;
    double revenue = 0;
    std::string currency;
    Values parameters;
  };
  /// Called on the main thread, with a JSON object or the reason for a failure.
  struct Listener {
    std::function<void(const std::string& json)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& json)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
  };

  virtual ~IAttribution() = default;

  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void Init(const std::string& devKey, const std::string& appId, Listener listener) = 0;
  virtual void Start() = 0;
  virtual void StartAdRevenue() = 0;
  /// The service's own id of this install.
  virtual std::string InstallId() = 0;

  virtual void SendEvent(const std::string& name, Values values = {}) = 0;
  virtual void LogAdRevenue(AdRevenue record) = 0;
};

}  // namespace platform
