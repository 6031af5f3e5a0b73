#pragma once

#include "framework/prelude.h"
#include "platform/vendors/sign_in.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace zantrix {

/// A made-up account of a sign-in service. The same name gives the same account on any device.
struct SandboxUser {
  std::string name;

  std::string Id() const;
  /// The development server has a picture here.
  static std::string PictureUrl();
};

/// The form that both sign-in sandboxes show: a name, and a way to go on or back.
class SignInSheet : public Component {
 public:
  /// There is no user when the player cancels.
  static void Ask(std::string_view service, Handler<std::optional<SandboxUser>> onAnswer);

 private:
  void Answer(std::optional<SandboxUser> user);

  Ref<Text> title;
  Ref<InputField> nameField;
  Ref<Button> accept;
  Ref<Button> cancel;
  Handler<std::optional<SandboxUser>> onAnswer;

  FIELDS(SignInSheet, (Component), title, nameField, accept, cancel)
};

class SandboxFacebook : public Object, public platform::IFacebook {
 public:
  bool failsToInitialize = false;
  bool failsQueries = false;
  int activations = 0;
  std::vector<std::string> queries;

  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onComplete, std::function<void(bool)> onGameShown) override;
  void ActivateApp() override { ++activations; }
  void LogIn(std::vector<std::string> readPermissions, std::function<void(std::optional<AccessToken>)> onDone) override;
  void Get(std::string query, std::function<void(GraphResult)> onDone) override;

 private:
  bool initialized = false;
  std::function<void(bool)> showGame = [](bool) {};
  std::optional<SandboxUser> user;
};

class SandboxPlayGames : public Object, public platform::IPlayGames {
 public:
  int accessRequests = 0;

  void Authenticate(std::function<void(bool)> onDone) override;
  void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> onDone) override;
  std::string UserId() const override { return user ? user->Id() : ""; }
  std::string UserImageUrl() const override { return user ? SandboxUser::PictureUrl() : ""; }

 private:
  std::optional<SandboxUser> user;
};

}  // namespace zantrix
