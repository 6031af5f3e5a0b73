#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/profile/profile_data.h"

namespace zantrix {

/// Shows a profile: its avatar in its frame and, if asked to, its name.
class ProfilePreview : public Component {
 public:
  void Setup(const PlayerProfile& profile);

 private:
  Ref<Image> avatar;
  Ref<Image> frame;
  Ref<Text> profileName;
  bool showName = false;

  FIELDS(ProfilePreview, (Component), avatar, frame, profileName, showName)
};

/// Follows the saved profile.
class MainProfilePreview : public ProfilePreview {
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

  void Refresh() { Setup(ProfileDataManager::MainPlayerProfile()); }

  FIELDS(MainProfilePreview, (ProfilePreview))
};

/// Follows what is chosen in the profile popup.
class ProfileSettingPreview : public Component {
  void OnCreate() override;
  void OnEnable() override { ShowSaved(); }

  void ShowSaved();
  void ShowAvatar(const ProfileItemData& entry);

  Ref<Image> avatar;
  Ref<Image> frame;
  const ProfileItemData* shownAvatar = nullptr;

  FIELDS(ProfileSettingPreview, (Component), avatar, frame)
};

}  // namespace zantrix
