/*
 * Signs players in with nothing but a typed name. Both services ask through SignInSheet, keep the
 * chosen user and report the result; Facebook's Get later builds its profile from that user.
 * Cancelling passes on an empty user, which also replaces one signed in before.
 */
#include "sandbox/sandbox_sign_in.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/reflect/json.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/network_constant.h"
#include "platform/digest.h"
#include "sandbox/sandbox_support.h"

namespace zantrix {

// Derived from the name alone, so typing the same name again returns to the same account. Only the
// first 15 of the 40 hex digits are kept.
std::string SandboxUser::Id() const {
  constexpr int kLength = 15;
  return platform::Digest::Sha1Hex(name).substr(0, kLength);
}

std::string SandboxUser::PictureUrl() {
  return fmt::format("http://{}:{}/avatar.png", NetworkConstant::SERVER_IP(), NetworkConstant::PORT());
}

void SignInSheet::Ask(std::string_view service, Handler<std::optional<SandboxUser>> onAnswer) {
  SignInSheet& sheet = *Assets::Spawn("Sandbox/SignInSheet").Get<SignInSheet>();
  sheet.GetNode().MakePersistent();
  sheet.onAnswer = std::move(onAnswer);
  sheet.title->SetText(std::string(service));
  sheet.accept->onClick.Subscribe(sheet, [&sheet] { sheet.Answer(SandboxUser{sheet.nameField->Value()}); });
  sheet.cancel->onClick.Subscribe(sheet, [&sheet] { sheet.Answer(std::nullopt); });
}

void SignInSheet::Answer(std::optional<SandboxUser> user) {
  // An empty name keeps the sheet open and puts the focus back in the field; cancelling skips this
  // test.
  if (user && user->name.empty()) return nameField->Focus();
  GetNode().DestroyNow();
  onAnswer(std::move(user));
}

void SandboxFacebook::Init(std::function<void()> onComplete, std::function<void(bool)> onGameShown) {
  // Stored at once, because LogIn calls it: Init must have run before.
  showGame = std::move(onGameShown);
  AnswerLater({this, [=, this] {
                 // onComplete runs after a failure too, so the caller has to look at the state and
                 // not take the call as success.
                 initialized = !failsToInitialize;
                 onComplete();
               }});
}

void SandboxFacebook::LogIn(std::vector<std::string> readPermissions,
                            std::function<void(std::optional<AccessToken>)> onDone) {
  showGame(false);
  SignInSheet::Ask("Facebook", {this, [=, this](std::optional<SandboxUser> chosen) {
                                  // The game is shown again before onDone, so the caller's handler
                                  // runs with it back in view.
                                  showGame(true);
                                  user = std::move(chosen);
                                  // The token returns the requested permissions unchanged, as if
                                  // the player had granted them all.
                                  onDone(user ? std::optional(AccessToken{user->Id(), readPermissions}) : std::nullopt);
                                }});
}

void SandboxFacebook::Get(std::string query, std::function<void(GraphResult)> onDone) {
  queries.push_back(std::move(query));
  AnswerLater(
      {this, [=, this] {
         // Tested when the answer is due, so a query without a signed-in user gets the same error
         // as a forced failure. The query's text is not examined: each success returns the id,
         // name and picture.
         if (failsQueries || !user) return onDone({.error = "The sandbox was told to fail."});
         const Json picture = {
             {"height", 150}, {"width", 150}, {"is_silhouette", false}, {"url", SandboxUser::PictureUrl()}};
         onDone({.json = DumpJson({{"id", user->Id()}, {"name", user->name}, {"picture", {{"data", picture}}}})});
       }});
}

void SandboxPlayGames::Authenticate(std::function<void(bool)> onDone) {
  SignInSheet::Ask("Play Games", {this, [=, this](std::optional<SandboxUser> chosen) {
                                    user = std::move(chosen);
                                    onDone(user.has_value());
                                  }});
}

void SandboxPlayGames::RequestServerSideAccess(bool, std::function<void(std::string)> onDone) {
  ++accessRequests;
  // Each request gets a new random code, whether or not anyone has signed in.
  AnswerLater({this, [=] { onDone(platform::RandomId::Uuid()); }});
}

}  // namespace zantrix
