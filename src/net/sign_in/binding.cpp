/*
 * Sends the server a request that links a Facebook or Google Play account to the player. The
 * Facebook path also copies the profile into the player's record and saves it before the request
 * goes out. The Google path first waits for the platform's authentication.
 */
#include "net/sign_in/binding.h"

#include "engine/device/vendor.h"
#include "engine/reflect/json.h"
#include "net/account/account_messages.h"
#include "net/net_link.h"
#include "platform/vendors/sign_in.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

enum class BindType { facebook, google, apple };
// These names are sent as text in `bind_type`, so renaming an enumerator changes the request.
ENUM_NAMES(BindType, facebook, google, apple)

enum class BindId { fb_id, gg_id, apple_id };
ENUM_NAMES(BindId, fb_id, gg_id, apple_id)

void SendBinding(BindType type, std::string_view id, const BindData& data) {
  CsBindData request;
  request.bind_type = EnumName(type);
  request.bind_id = id;
  // The data travels as JSON text within a string field, not as a nested object.
  request.bind_data = ToJsonText(data);
  request.Send();
}

void OnPlayGamesAuthenticated(bool success) {
  if (!success) return Log::Info("Login Unsuccessful");
  Log::Info("Login with Google Play games successful.");
  auto& playGames = Vendor<platform::IPlayGames>::Get();
  playGames.RequestServerSideAccess(true, [](const std::string&) {});
  SendBinding(BindType::google, EnumName(BindId::gg_id),
              {.google_id = playGames.UserId(), .avatar_url = playGames.UserImageUrl()});
}

}  // namespace

bool Binding::LoginFb(const std::string& userId, const std::string& userName, const std::string& avatarUrl) {
  // Comes before any change to the record. The result reaches the screens through
  // `FbManager::OnLoginComplete`, so a missing session shows up there as a failed login.
  if (!NetLink::SessionActive()) return false;
  UserDataManager& player = UserDataManager::Instance();
  player.Record().userInfo.displayName = userName;
  player.Record().userInfo.avatar_url = avatarUrl;
  player.SetFB_id(userId);
  player.SaveDataToLocalLocalAndServer(true);
  SendBinding(BindType::facebook, userId, {.fb_id = userId, .avatar_url = avatarUrl});
  return true;
}

// Returns at once. The outcome arrives in `OnPlayGamesAuthenticated`, and a failure is only
// logged.
void Binding::BinDataWithGooglePlay() { Vendor<platform::IPlayGames>::Get().Authenticate(&OnPlayGamesAuthenticated); }

}  // namespace zantrix
