/*
 * Takes a Facebook sign-in from the button press to its result, and keeps the account's picture on
 * disk. `OnLoginButtonSelect` stores two callbacks, and `FbManager::OnLoginComplete` later decides
 * which of them runs. A link is remembered in the preferences, and noting it also starts the
 * picture's download.
 */
#include "net/sign_in/fb_login_manager.h"

#include "engine/device/data_folder.h"
#include "engine/device/http.h"
#include "engine/device/preferences.h"
#include "framework/popups/noti_popup.h"
#include "net/sign_in/fb_manager.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/image_encoder.h"
#include "player/user_data_manager.h"
#include "sdk/config/game_configs.h"

namespace zantrix {
namespace {

// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr std::size_t kLargestAvatarBytes = 2 << 20;

std::filesystem::path AvatarFile() { return DataFolder::Path() / "avatar.png"; }

// Decodes the picture and encodes it again, so the file is a PNG whatever format was downloaded. A
// failed request, an unreadable picture and a failed write all give false.
bool SaveAvatar(const WebResponse& response) {
  const auto picture = response.Ok() ? platform::DecodeImage(response.body) : std::nullopt;
  if (!picture)
    Log::Warning("Failed to download profile picture: {}", response.Ok() ? "it is no picture" : response.error);
  return picture &&
         platform::Files::Replace(AvatarFile(), platform::EncodePng(*picture), platform::Files::Flush::Later);
}

}  // namespace

bool FbLoginManager::IsLoginEnabled() { return VarnokConfig::Instance<LoginFacebookConfig>().enableLoginFb; }

Sprite FbLoginManager::LoadAvatar() {
  const auto bytes = platform::Files::Read(AvatarFile());
  if (!bytes) return Sprite();
  Sprite avatar = Sprite::FromBytes(*bytes);
  // The picture is downloaded again at the next sign-in.
  if (!avatar && platform::Files::Remove(AvatarFile())) {
    Log::Warning("{} was no picture and is removed", AvatarFile().string());
  }
  return avatar;
}

void FbLoginManager::OnEnable() {
  // Results are heard only while this component is enabled, and the stored callbacks depend on
  // that.
  FbManager::OnLoginComplete.Subscribe(this, [this](bool success) { OnLoginComplete(success); });
}

void FbLoginManager::OnDisable() { FbManager::OnLoginComplete.Unsubscribe(this); }

// The saved flag is checked first. Without it, a link found in the player's record is noted, which
// sets the flag, so later calls neither check the record nor download again.
bool FbLoginManager::IsLoggedIn() { return Preferences::GetBool(LogInKey) || CheckLoginBefore(); }

bool FbLoginManager::CheckLoginBefore() {
  // With a shortest length of 5, "1234" does not count as a link and "12345" does.
  const bool linked = UserDataManager::Instance().FB_id().size() >= kShortestId;
  if (linked) NoteLinked();
  return linked;
}

void FbLoginManager::NoteLinked() {
  Http::Start({.url = UserDataManager::Instance().Record().userInfo.avatar_url, .maxBytes = kLargestAvatarBytes},
              {this, [](const WebResponse& response) { OnDownloadedAvatar.Raise(SaveAvatar(response)); }});
  // Set without waiting for the download, so the link is remembered even if the picture fails.
  Preferences::SetBool(LogInKey, true);
}

void FbLoginManager::OnLoginButtonSelect(Callback successCallback, Callback failedCallback) {
  loginSuccessAction = std::move(successCallback);
  loginFailedAction = std::move(failedCallback);
  // When the feature is off, the failure callback runs before this method returns. Both callbacks
  // must be stored by then.
  IsLoginEnabled() ? FbManager::Instance().LoginWithFacebook() : loginFailedAction();
}

void FbLoginManager::OnLoginComplete(bool success) {
  if (success) {
    // Comes before the callback, so that `IsLoggedIn` is already true when the screen reacts.
    NoteLinked();
    loginSuccessAction();
  } else {
    NotiPopUp::Flash("Login Failed!");
    loginFailedAction();
  }
}

}  // namespace zantrix
