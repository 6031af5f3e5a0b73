/*
 * Draws profiles and keeps two previews current through events. The main one reads the saved
 * profile again after each save, while the settings one follows the items picked in the lists, and
 * returns to the saved profile when enabled or after a sign-in. Both redraw when a Facebook
 * picture arrives, since an entry looks its sprite up at the moment it is drawn.
 */
#include "meta/profile/profile_preview.h"

#include "meta/profile/item_scroll.h"
#include "net/sign_in/fb_login_manager.h"
#include "net/sign_in/fb_manager.h"

namespace zantrix {

void ProfilePreview::Setup(const PlayerProfile& profile) {
  ProfileDataManager::GetItemById(profile.avatarId, ProfileItemType::Avatar).ShowOn(*avatar);
  ProfileDataManager::GetItemById(profile.frameId, ProfileItemType::Frame).ShowOn(*frame);
  // The name is whatever the player typed.
  profileName->SetRichText(false);
  profileName->SetText(profile.playerName);
  profileName->GetNode().SetActive(showName);
}

void MainProfilePreview::OnCreate() {
  ProfileDataManager::onMainProfileDataChange.Subscribe(this, [this] { Refresh(); });
  FbLoginManager::OnDownloadedAvatar.Subscribe(this, [this](bool /*saved*/) { Refresh(); });
}

void ProfileSettingPreview::OnCreate() {
  ProfileAvatarScroll::OnAvatarItemSelect.Subscribe(this, [this](ProfileItem& item) { ShowAvatar(item.ItemData()); });
  ProfileFrameScroll::OnFrameItemSelect.Subscribe(this, [this](ProfileItem& item) { item.ItemData().ShowOn(*frame); });
  FbLoginManager::OnDownloadedAvatar.Subscribe(this, [this](bool /*saved*/) {
    // The picked avatar may differ from the saved one, so the remembered entry is redrawn. It is
    // null until one has been shown.
    if (shownAvatar) ShowAvatar(*shownAvatar);
  });
  // A sign-in makes the popup drop its choices.
  FbManager::OnLoginComplete.Subscribe(this, [this](bool success) {
    if (success) ShowSaved();
  });
}

void ProfileSettingPreview::ShowAvatar(const ProfileItemData& entry) {
  shownAvatar = &entry;
  entry.ShowOn(*avatar);
}

void ProfileSettingPreview::ShowSaved() {
  // While the player is signed out, a saved Facebook avatar resolves to the default entry here.
  ShowAvatar(ProfileDataManager::MainPlayerAvatar());
  ProfileDataManager::MainPlayerFrame().ShowOn(*frame);
}

}  // namespace zantrix
