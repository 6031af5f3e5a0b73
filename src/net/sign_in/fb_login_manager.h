#pragma once

#include "engine/render/sprite.h"
#include "framework/singleton.h"

namespace zantrix {

/// Runs a Facebook sign-in for a screen, remembers that the account is linked, and keeps its picture.
class FbLoginManager : public SingletonDontDestroy<FbLoginManager> {
 public:
  static constexpr auto LogInKey = "fb_login";
  /// A shorter text is no Facebook id.
  static constexpr std::size_t kShortestId = 5;

  /// True when the picture was downloaded and saved.
  static inline Event<bool> OnDownloadedAvatar;

  static bool IsLoginEnabled();
  /// Empty until a picture has been downloaded.
  static Sprite LoadAvatar();

  /// Also finds a link that came with a record from the server, and then fetches its picture.
  bool IsLoggedIn();
  void OnLoginButtonSelect(Callback successCallback, Callback failedCallback);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnLoginComplete(bool success);
  bool CheckLoginBefore();
  void NoteLinked();

  Callback loginSuccessAction;
  Callback loginFailedAction;

  FIELDS(FbLoginManager, (Component))
};

}  // namespace zantrix
