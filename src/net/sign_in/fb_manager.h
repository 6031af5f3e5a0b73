#pragma once

#include "framework/singleton.h"
#include "platform/vendors/sign_in.h"

namespace zantrix {

/// Signs in with Facebook and binds that account to the player's.
class FbManager : public SingletonDontDestroy<FbManager> {
 public:
  /// True once the profile has been read and its binding sent.
  static inline Event<bool> OnLoginComplete;

  void LoginWithFacebook();

 private:
  void OnStart() override;

  void OnLoginResult(const std::optional<platform::IFacebook::AccessToken>& token);
  static bool BindProfile(const platform::IFacebook::GraphResult& result);

  FIELDS(FbManager, (Component))
};

}  // namespace zantrix
