#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The service that asks for the player's advertising privacy choices, and keeps them in the preferences. Answers
/// come later, on the main thread.
class IConsent {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };
  struct Error {
    int code = 0;
    std::string message;
  };
  using Done = std::function<void(std::optional<Error>)>;

  virtual ~IConsent() = default;

  /// Finds out whether this player, who is not under the age of consent, must be asked.
  virtual void Update(Done onDone) = 0;
  virtual void LoadAndShowFormIfRequired(Done onDone) = 0;
  virtual void ShowPrivacyOptionsForm(Done onDone) = 0;
  /// Forgets the choices, so that the player is asked again.
  virtual void Reset() = 0;

  virtual Status ConsentStatus() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual bool PrivacyOptionsRequired() const = 0;
};

}  // namespace platform
