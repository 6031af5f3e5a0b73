#pragma once

#include <span>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/widgets/ui_effect_manager.h"
#include "meta/profile/profile_data.h"

namespace zantrix {

/// One avatar or frame to choose from.
class ProfileItem : public Component {
 public:
  /// The entry is the catalogue's own. One that is not selectable is greyed and takes no tap.
  void Init(const ProfileItemData& entry, bool selectable);
  const ProfileItemData& ItemData() const { return *itemData; }

 private:
  void OnCreate() override;

  void OnItemSelect();

  Ref<Image> image;
  Ref<Button> button;
  Ref<UIEffectManager> effectManager;

  const ProfileItemData* itemData = nullptr;

  FIELDS(ProfileItem, (Component), image, button, effectManager)
};

/// A row of items.
class ProfileItemGroup : public Component {
 public:
  /// Shows as many of the entries as it has items for, hides the spare items, and returns those in use.
  std::span<const Ref<ProfileItem>> Init(std::span<const ProfileItemData> entries);

 private:
  std::vector<Ref<ProfileItem>> items;

  FIELDS(ProfileItemGroup, (Component), items)
};

}  // namespace zantrix
