#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Facebook sign-in and its profile query. Answers come later, on the main thread.
class IFacebook {
 public:
  struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
  };
  struct GraphResult {
    /// Empty on success.
    std::string error;
    std::string json;
  };

  virtual ~IFacebook() = default;

  virtual bool IsInitialized() const = 0;
  /// `onGameShown` hears when a screen of the service hides the game, and when it is shown again.
  virtual void Init(std::function<void()> onComplete, std::function<void(bool shown)> onGameShown) = 0;
  virtual void ActivateApp() = 0;
  /// There is no token when the player cancels.
  virtual void LogIn(std::vector<std::string> readPermissions,
                     std::function<void(std::optional<AccessToken>)> onDone) = 0;
  virtual void Get(std::string query, std::function<void(GraphResult)> onDone) = 0;
};

/// Google Play Games sign-in. Answers come later, on the main thread.
class IPlayGames {
 public:
  virtual ~IPlayGames() = default;

  virtual void Authenticate(std::function<void(bool success)> onDone) = 0;
  virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string code)> onDone) = 0;
  virtual std::string UserId() const = 0;
  virtual std::string UserImageUrl() const = 0;
};

}  // namespace platform
