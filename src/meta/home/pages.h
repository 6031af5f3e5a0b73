#pragma once

#include "framework/popups/popup.h"

namespace zantrix {

/// The page with the PLAY button.
class UIHome : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "UI/UIHome";

  FIELDS(UIHome, (Component))
};

/// The page of the leaderboard tab.
class UIRank : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "UI/UIRank";

  FIELDS(UIRank, (Component))
};

/// The page of the clan tab.
class UIClan : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "UI/UIClan";

  FIELDS(UIClan, (Component))
};

/// The page of the collection tab.
class UICollection : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "UI/UICollection";

  FIELDS(UICollection, (Component))
};

}  // namespace zantrix
