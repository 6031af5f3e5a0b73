/*
 * Adds the profile types to the registry that the caller passes in.
 */
#include "meta/profile/module.h"

#include "engine/reflect/types.h"
#include "meta/profile/profile_noti.h"
#include "meta/profile/profile_preview.h"
#include "meta/profile/profile_settings_popup.h"

namespace zantrix {

void RegisterProfile(Types& types) {
  types.Add<ProfilePreview, MainProfilePreview, ProfileSettingPreview>();
  // These arrive through profile_settings_popup.h, which includes item_scroll.h, which includes
  // profile_item.h.
  types.Add<ProfileItem, ProfileItemGroup, ProfileAvatarScroll, ProfileFrameScroll>();
  types.Add<ProfileSettingsPopUp, ProfileTabButton, ProfileNameBar, SaveProfileButton, ProfileNoti>();
}

}  // namespace zantrix
