/*
 * Shows the state of the Facebook link in a button, a sign-in popup and an id label. The button
 * opens the popup, which hands its callbacks to `FbLoginManager`. The popup learns the result from
 * those callbacks, while the button hears it from `FbManager::OnLoginComplete`.
 */
#include "net/sign_in/fb_login_screens.h"

#include "engine/ui/graphic.h"
#include "net/sign_in/fb_login_manager.h"
#include "net/sign_in/fb_manager.h"
#include "player/user_data_manager.h"

namespace zantrix {

void FbLoginButton::OnEnable() {
  const bool available = FbLoginManager::IsLoginEnabled();
  Show(ConnectText, available);
  // Greyed and faded, so that it does not pass for a button that answers.
  for (const auto& look : button->GetNode().Components()) {
    if (auto* modifier = dynamic_cast<GraphicModifier*>(look.get())) modifier->SetEnabled(!available);
  }
  if (!available) return;

  // Replaces the connect label set above. The call can also start a picture download, when it
  // finds a link that was not noted before.
  if (FbLoginManager::Instance().IsLoggedIn()) Show(LinkedText, false);
  text->GetNode().SetActive(showText);
  button->onClick.Subscribe(this, [] { PopUp::Show<FbLoginPopUp>(); });
  FbManager::OnLoginComplete.Subscribe(this, [this](bool success) {
    if (success) Show(LinkedText, false);
  });
}

void FbLoginButton::OnDisable() {
  // Each enabling subscribes again, so the handlers must go here. This removes all handlers of the
  // click, not just this component's.
  button->onClick.Clear();
  FbManager::OnLoginComplete.Unsubscribe(this);
}

void FbLoginButton::Show(const char* label, bool interactable) {
  text->SetText(label);
  button->SetInteractable(interactable);
}

void FbLoginPopUp::OnCreate() {
  // Subscribed on creation rather than on enabling, as nothing here unsubscribes it when the popup
  // is disabled.
  loginButton->onClick.Subscribe(this, [this] { SignIn(); });
}

void FbLoginPopUp::OnEnable() {
  const bool available = FbLoginManager::IsLoginEnabled();
  loginButton->GetNode().SetActive(available);
  messageText->SetText(available ? "Sign in to save your progress!" : "Feature is not available!");
}

void FbLoginPopUp::SignIn() {
  // First, since a failure may be reported before the call returns.
  loginButton->SetInteractable(false);
  FbLoginManager::Instance().OnLoginButtonSelect({this, [this] { PopUp::Hide(this); }},
                                                 {this, [this] { loginButton->SetInteractable(true); }});
}

void ShowFbId::OnEnable() {
  const std::string& id = UserDataManager::Instance().FB_id();
  fbId->GetNode().SetActive(FbLoginManager::IsLoginEnabled());
  // An id of "12345" shows as "Facebook ID: 12345", while one of "1234" leaves the label empty.
  fbId->SetText(id.size() >= FbLoginManager::kShortestId ? "Facebook ID: " + id : "");
}

}  // namespace zantrix
