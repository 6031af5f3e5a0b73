#pragma once

#include <string>

#include "engine/ui/pointer_handlers.h"
#include "framework/popups/popup.h"

namespace zantrix {

/// Names a kind of popup in data, by the address of its template, without loading it.
struct PopUpType {
  /// Throws `DataError` when there is no such template.
  static PopUpType FromText(std::string_view address);
  std::string ToText() const { return address; }

  std::string address;
};

/// Opens a popup on a click: `CommandShowPopUp: {type: UI/UIHomeSetting}`.
class CommandShowPopUp : public Component, public IClickHandler {
 public:
  void OnClick() override { PopUp::Show(PopUp::Obtain(type.address, false)); }

 private:
  PopUpType type;

  FIELDS(CommandShowPopUp, (Component), type)
};

/// Closes a popup on a click.
class CommandHidePopUp : public Component, public IClickHandler {
 public:
  void OnClick() override { PopUp::Hide(popUp); }

 private:
  Ref<IPopUp> popUp;

  FIELDS(CommandHidePopUp, (Component), popUp)
};

/// Hides every `ShowHideControlled` node while its popup is open. It is not counted: the first such popup to close
/// brings them back.
class PopUpControlUI : public Component {
 public:
  static inline Event<bool> OnHideUI;

 private:
  void OnEnable() override { OnHideUI.Raise(true); }
  void OnDisable() override { OnHideUI.Raise(false); }

  FIELDS(PopUpControlUI, (Component))
};

/// Makes way for the popups that have a `PopUpControlUI`.
class ShowHideControlled : public Component {
  void OnCreate() override {
    PopUpControlUI::OnHideUI.Subscribe(this, [this](bool isHide) { GetNode().SetActive(!isHide); });
  }

  FIELDS(ShowHideControlled, (Component))
};

}  // namespace zantrix
