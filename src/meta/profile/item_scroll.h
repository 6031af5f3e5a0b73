#pragma once

#include <span>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "meta/profile/profile_item.h"

namespace zantrix {

/// A list of the catalogue as a scrolling grid, whose rows are made once and reused.
class ItemScroll : public Component {
 public:
  /// Fills the grid, and announces the item that is chosen.
  virtual void InitItems() = 0;

 protected:
  /// Returns the item of the chosen id, or else the first.
  ProfileItem& Fill(ProfileItemType type, int chosenId);

 private:
  void OnDisable() override { scrollRect->SetNormalizedPosition(1); }

  ProfileItemGroup& Row(std::size_t index);

  Ref<ProfileItemGroup> itemGroupTemplate;
  Ref<ScrollView> scrollRect;
  Ref<Node> itemHolder;

  std::vector<Ref<ProfileItemGroup>> itemGroups;

  FIELDS(ItemScroll, (Component), itemGroupTemplate, scrollRect, itemHolder)
};

/// The avatars.
class ProfileAvatarScroll : public ItemScroll {
 public:
  static inline Event<ProfileItem&> OnAvatarItemSelect;

  void InitItems() override;

  FIELDS(ProfileAvatarScroll, (ItemScroll))
};

/// The frames.
class ProfileFrameScroll : public ItemScroll {
 public:
  static inline Event<ProfileItem&> OnFrameItemSelect;

  void InitItems() override;

  FIELDS(ProfileFrameScroll, (ItemScroll))
};

}  // namespace zantrix
