#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"

namespace zantrix {

/// Opens the sign-in popup, or says that the account is linked.
class FbLoginButton : public Component {
 public:
  static constexpr auto ConnectText = "CONNECT FACEBOOK";
  static constexpr auto LinkedText = "ACCOUNT LINKED!";

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Show(const char* label, bool interactable);

  Ref<Button> button;
  Ref<Text> text;
  bool showText = true;

  FIELDS(FbLoginButton, (Component), button, text, showText)
};

class FbLoginPopUp : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/LoginFbPopUp.template";

 private:
  void OnCreate() override;
  void OnEnable() override;

  void SignIn();

  Ref<Button> loginButton;
  Ref<Text> messageText;

  FIELDS(FbLoginPopUp, (Component), loginButton, messageText)
};

/// Shows the id of the linked Facebook account.
class ShowFbId : public Component {
  void OnEnable() override;

  Ref<Text> fbId;

  FIELDS(ShowFbId, (Component), fbId)
};

}  // namespace zantrix
