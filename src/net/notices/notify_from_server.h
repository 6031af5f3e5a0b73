/*
 * Declares the server's notice and the singleton that shows it. On arrival the message hands
 * itself to `Notify`, which turns its type into `Choice`s for `OnShowPopup`.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/singleton.h"
#include "net/message.h"
#include "translate/translate_group.h"

namespace zantrix {

// What the left button does besides its own handler. `data` is the link for "OPEN_URL" and is not
// read for "QUIT_APP".
struct PopupAction {
  std::string actionType;
  std::string data;

  FIELDS(PopupAction, (), actionType, data)
};

struct SCPopupData : SCMessage {
  std::string_view GetEvent() const override { return "sc_popup_data"; }
  void OnData() override;
  // Decides which buttons there are and whether they close the popup. Case is ignored, and an
  // unknown type shows nothing.
  std::string type;
  std::string title;
  std::string content;
  PopupAction action;

  FIELDS(SCPopupData, (SCMessage), type, title, content, action)
};

/// Shows the server's notices, over whatever is on screen.
class NotifyFromServer : public SingletonDontDestroy<NotifyFromServer> {
 public:
  /// A button of the popup. Without an action it is not shown.
  struct Choice {
    // A function that does nothing still counts as an action; only an empty `Callback` hides the
    // button.
    Callback action;
    std::string label;
  };

  void Notify(const SCPopupData& notice);
  void OnShowPopup(std::string title, std::string content, const Choice& left, const Choice& right);
  // Only hides the popup; texts and handlers stay until the next one replaces them.
  void DisablePopup() { popupNotify->SetActive(false); }

 private:
  void Offer(const Choice& choice, Button& button, Text& label);

  Ref<Node> popupNotify;
  Ref<Text> txtPopup;
  Ref<Text> txtTitle;
  Ref<Button> btnLeft;
  Ref<Button> btnRight;
  Ref<Text> txtBtnLeft;
  Ref<Text> txtBtnRight;
  Ref<GoogleClientTranslateGroup> translateGroup;

  FIELDS(NotifyFromServer, (Component), popupNotify, txtPopup, txtTitle, btnLeft, btnRight, txtBtnLeft, txtBtnRight,
         translateGroup)
};

}  // namespace zantrix
