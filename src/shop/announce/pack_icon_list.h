#pragma once

#include <vector>

#include "shop/purchasable.h"

namespace zantrix {

/// An offer and its icon at home.
struct PackIconAndData {
  Offer data;
  Ref<Node> Icon;

  FIELDS(PackIconAndData, (), data, Icon)
};

/// Shows the icons of the first offers that are on sale, as many as there is room for. The icon of an offer that is
/// not on sale hides itself.
class PackIconList : public Component {
  void OnEnable() override {
    int position = 0;
    for (const PackIconAndData& entry : packList) {
      if (entry.data && entry.data->Available()) entry.Icon->SetActive(position++ < maxIconNum);
    }
  }

  std::vector<PackIconAndData> packList;
  int maxIconNum = 5;

  FIELDS(PackIconList, (Component), packList, maxIconNum)
};

}  // namespace zantrix
