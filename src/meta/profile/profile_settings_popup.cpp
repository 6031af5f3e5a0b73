/*
 * Runs the profile popup around one draft, shared by the lists, the name field and the save
 * button. Enabling the popup copies the saved profile into the draft, opens the first tab and
 * fills in the name. A tab fills its list, the list raises a select event for the draft's item,
 * and the popup answers by moving the marker and storing the id. What the player types or picks
 * reaches the record only through the save button.
 */
#include "meta/profile/profile_settings_popup.h"

#include <utility>

#include "framework/popups/noti_popup.h"
#include "net/sign_in/fb_manager.h"

namespace zantrix {
namespace {

struct ProfileDraft {
  PlayerProfile profile = ProfileDataManager::MainPlayerProfile();
};

/// Moves a marker onto an item, and gives that item's id.
int Mark(ProfileItem& item, Node& pointer) {
  pointer.SetParent(&item.GetNode(), Keep::Local);
  pointer.SetAnchoredPosition(Vec2(0));
  pointer.SetActive(true);
  return item.ItemData().id;
}

}  // namespace

void ProfileTabButton::ShowTab() {
  SetShown(true);
  itemScroll->InitItems();
}

void ProfileTabButton::SetShown(bool shown) {
  itemScroll->GetNode().SetActive(shown);
  activeLayer->SetActive(shown);
  inactiveLayer->SetActive(!shown);
}

void ProfileNameBar::OnCreate() {
  inputField->onEndEdit.Subscribe(this,
                                  [](const std::string& name) { ProfileSettingsPopUp::Draft().playerName = name; });
}

void SaveProfileButton::OnClick() {
  ProfileDataManager::Save(ProfileSettingsPopUp::Draft());
  NotiPopUp::Flash("SAVED!");
}

PlayerProfile& ProfileSettingsPopUp::Draft() { return Global<ProfileDraft>().profile; }

void ProfileSettingsPopUp::OnCreate() {
  ProfileAvatarScroll::OnAvatarItemSelect.Subscribe(
      this, [this](ProfileItem& item) { Choose(Draft().avatarId, Mark(item, *avatarPointer)); });
  ProfileFrameScroll::OnFrameItemSelect.Subscribe(
      this, [this](ProfileItem& item) { Choose(Draft().frameId, Mark(item, *framePointer)); });
  ProfileTabButton::OnTabSelect.Subscribe(this, [this](ProfileTabButton& tab) { OnTabSelect(tab, false); });
  FbManager::OnLoginComplete.Subscribe(this, [this](bool success) {
    // An inactive popup can skip this, since OnEnable runs Setup on the next opening.
    if (success && ActiveAndEnabled()) Setup();
  });
}

void ProfileSettingsPopUp::Choose(int& draftId, int id) {
  // The exchange stores the new id and returns the old one: with 3 in the draft, picking 5 shows
  // the reminder, and picking 5 again does not. Filling a list announces the draft's own item,
  // which therefore stays quiet too.
  if (std::exchange(draftId, id) != id) noti->GetNode().SetActive(true);
}

void ProfileSettingsPopUp::ResetSelection() {
  Draft() = ProfileDataManager::MainPlayerProfile();
  if (ProfileDataManager::IsAvatarAvailable(Draft().avatarId)) return;
  // The Facebook picture is unavailable while signed out, so the default replaces it in the record
  // at once. The draft was copied just above, so no unsaved edits are written with it.
  Draft().avatarId = ProfileDataManager::kDefaultAvatarId;
  ProfileDataManager::Save(Draft());
}

void ProfileSettingsPopUp::Setup() {
  // The reset comes first, because filling the list and the name both read the draft.
  ResetSelection();
  OnTabSelect(*tabs.at(0), true);
  nameBar->Setup(Draft().playerName);
}

void ProfileSettingsPopUp::OnTabSelect(ProfileTabButton& chosen, bool force) {
  for (const auto& tab : tabs) {
    if (tab.Get() != &chosen) tab->HideTab();
  }
  // Opening forces a refill, since the first list may still be active from last time while the
  // draft is new. A tap on the tab that is already open does nothing.
  if (force || !chosen.IsFrameActive()) chosen.ShowTab();
}

}  // namespace zantrix
