/*
 * Shows the server's notices in a single popup that is filled anew for each. `Notify` picks the
 * buttons by the notice's type, `OnShowPopup` sets texts and handlers, and only then is the
 * notice's action added to the left button. The order matters, because `Offer` clears a button's
 * handlers.
 */
#include "net/notices/notify_from_server.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "framework/popups/popup.h"
#include "platform/ascii.h"

namespace zantrix {
namespace {

/// Above the screen that blocks the game's input, and below the one that covers a scene change.
constexpr int kNoticeLayer = 940;

}  // namespace

void SCPopupData::OnData() { NotifyFromServer::Instance().Notify(*this); }

void NotifyFromServer::Notify(const SCPopupData& notice) {
  const Callback hide{this, [this] { DisablePopup(); }};
  if (platform::EqualsIgnoringCase(notice.type, "OK_CANCEL")) {
    OnShowPopup(notice.title, notice.content, {hide, "OK"}, {hide, "Cancel"});
  } else if (platform::EqualsIgnoringCase(notice.type, "OK_ONLY_CAN_CLOSE")) {
    OnShowPopup(notice.title, notice.content, {hide, "OK"}, {});
  } else if (platform::EqualsIgnoringCase(notice.type, "OK_ONLY_CANNOT_CLOSE")) {
    Log::Warning("A notice that cannot be closed: {}", notice.content);
    // An empty function is still an action, so the button is shown but does not close the popup;
    // `{}` on the right hides that button.
    OnShowPopup(notice.title, notice.content, {{this, [] {}}, "OK"}, {});
  } else {
    // Its action must not end up on the button of another notice that is still on screen.
    return;
  }

  // Joins the button's own handler: OK on an "OK_CANCEL" notice both closes it and opens the link.
  // Another action type adds nothing.
  if (platform::EqualsIgnoringCase(notice.action.actionType, "OPEN_URL")) {
    // Copies the link, since the click comes after the notice has been handled.
    btnLeft->onClick.Subscribe(this, [link = notice.action.data] { Device::OpenLink(link); });
  } else if (platform::EqualsIgnoringCase(notice.action.actionType, "QUIT_APP")) {
    btnLeft->onClick.Subscribe(this, &Engine::RequestQuit);
  }
}

void NotifyFromServer::OnShowPopup(std::string title, std::string content, const Choice& left, const Choice& right) {
  txtTitle->SetText(std::move(title));
  txtPopup->SetText(std::move(content));
  Offer(left, *btnLeft, *txtBtnLeft);
  Offer(right, *btnRight, *txtBtnRight);
  popupNotify->SetActive(true);
  PopUp::Show(popupNotify, kNoticeLayer);
  // Comes last, once the new texts are in place.
  translateGroup->PublicRefresh();
}

void NotifyFromServer::Offer(const Choice& choice, Button& button, Text& label) {
  button.GetNode().SetActive(static_cast<bool>(choice.action));
  // Done for a hidden button too, so that nothing of the previous notice stays on it.
  button.onClick.Clear();
  button.onClick.Subscribe(this, choice.action);
  label.SetText(choice.label);
}

}  // namespace zantrix
