/*
 * Signs in through the Facebook SDK as a chain of callbacks: login, then a query for the profile,
 * then the binding. A cancelled login ends the chain early. Either end raises `OnLoginComplete`,
 * which is what the login screens wait for.
 */
#include "net/sign_in/fb_manager.h"

#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "engine/device/vendor.h"
#include "engine/reflect/json.h"
#include "net/sign_in/binding.h"

namespace zantrix {
namespace {

using platform::IFacebook;

// This and the next two structs mirror the nesting of the profile's JSON, so their field names
// must equal its keys: `{"id":"1","name":"A","picture":{"data":{"url":"u"}}}` puts "u" in
// `picture.data.url`.
struct FbData {
  int height = 0;
  int width = 0;
  bool is_silhouette = false;
  std::string url;

  FIELDS(FbData, (), height, width, is_silhouette, url)
};

struct FbPicture {
  FbData data;

  FIELDS(FbPicture, (), data)
};

struct FbMessage {
  std::string id;
  std::string name;
  FbPicture picture;

  FIELDS(FbMessage, (), id, name, picture)
};

IFacebook& Facebook() { return Vendor<IFacebook>::Get(); }

// Also serves as the callback of `Init`, where the check tells whether the initialization worked.
void Activate() {
  Facebook().IsInitialized() ? Facebook().ActivateApp() : Log::Warning("Failed to Initialize the Facebook SDK");
}

}  // namespace

void FbManager::OnStart() {
  if (Facebook().IsInitialized()) return Activate();
  // The second handler stops game time while the SDK hides the game. On return it sets the scale
  // to 1, whatever it was before.
  Facebook().Init(Callback{this, &Activate}, Handler<bool>{this, [](bool shown) { Time::SetScale(shown ? 1 : 0); }});
}

void FbManager::LoginWithFacebook() {
  Facebook().LogIn({"gaming_user_picture"}, Handler<std::optional<IFacebook::AccessToken>>{
                                                this, [this](const auto& token) { OnLoginResult(token); }});
  Log::Warning("Login FB");
}

void FbManager::OnLoginResult(const std::optional<IFacebook::AccessToken>& token) {
  if (!token) {
    Log::Info("User cancelled login");
    return OnLoginComplete.Raise(false);
  }
  Log::Info("{}: {}", token->userId, fmt::join(token->permissions, ","));
  Facebook().Get(
      "/me?fields=id,name,picture.width(150).height(150)",
      Handler<IFacebook::GraphResult>{this, [](const auto& result) { OnLoginComplete.Raise(BindProfile(result)); }});
}

bool FbManager::BindProfile(const IFacebook::GraphResult& result) {
  try {
    // Turns a failed request into the same exception that unreadable JSON raises, so both are
    // logged and reported as false in one place.
    if (!result.error.empty()) throw DataError(result.error);
    Log::Info("Gaming Profile: {}", result.json);
    const auto profile = FromJsonText<FbMessage>(result.json);
    Log::Info("User: {}, ID: {}", profile.name, profile.id);
    Log::Info("Facebook API Result: {}", profile.picture.data.url);
    // Also false without an active session, even though the profile was read.
    return Binding::LoginFb(profile.id, profile.name, profile.picture.data.url);
  } catch (const DataError& error) {
    Log::Warning("The Facebook profile was not read: {}", error.what());
    return false;
  }
}

}  // namespace zantrix
