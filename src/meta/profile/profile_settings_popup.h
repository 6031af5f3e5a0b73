#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "framework/popups/popup.h"
#include "meta/profile/item_scroll.h"
#include "meta/profile/profile_noti.h"

namespace zantrix {

/// The tab of one list.
class ProfileTabButton : public Component, public IClickHandler {
 public:
  static inline Event<ProfileTabButton&> OnTabSelect;

  void OnClick() override { OnTabSelect.Raise(*this); }

  bool IsFrameActive() const { return itemScroll->GetNode().ActiveSelf(); }
  void ShowTab();
  void HideTab() { SetShown(false); }

 private:
  void SetShown(bool shown);

  Ref<ItemScroll> itemScroll;
  /// The tab's two looks.
  Ref<Node> activeLayer;
  Ref<Node> inactiveLayer;

  FIELDS(ProfileTabButton, (Component), itemScroll, activeLayer, inactiveLayer)
};

/// Takes the typed name into the draft when the field is left.
class ProfileNameBar : public Component {
 public:
  void Setup(std::string name) { inputField->SetValue(std::move(name)); }

 private:
  void OnCreate() override;

  Ref<InputField> inputField;

  FIELDS(ProfileNameBar, (Component), inputField)
};

/// Saves the draft on a click, and says so.
class SaveProfileButton : public Component, public IClickHandler {
 public:
  void OnClick() override;

  FIELDS(SaveProfileButton, (Component))
};

/// Lets the player choose a name, an avatar and a frame.
class ProfileSettingsPopUp : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/ProfileSettingPopUp.template";

  /// What is chosen and not yet saved. It starts as the saved profile each time the popup opens.
  static PlayerProfile& Draft();

 private:
  void OnCreate() override;
  void OnEnable() override { Setup(); }

  static void ResetSelection();
  void Setup();
  void Choose(int& draftId, int id);
  void OnTabSelect(ProfileTabButton& chosen, bool force);

  Ref<ProfileNameBar> nameBar;
  /// The markers of the chosen items.
  Ref<Node> avatarPointer;
  Ref<Node> framePointer;
  /// The first is shown on opening.
  std::vector<Ref<ProfileTabButton>> tabs;
  /// Reminds the player that a new choice is not saved yet.
  Ref<ProfileNoti> noti;

  FIELDS(ProfileSettingsPopUp, (Component), nameBar, avatarPointer, framePointer, tabs, noti)
};

}  // namespace zantrix
