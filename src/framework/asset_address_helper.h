#pragma once

#include "engine/assets/assets.h"
#include "framework/prelude.h"

namespace zantrix {

/// A class that names its template: `static constexpr auto kPath = "Assets/Zantrix/Templates/...";`
template <class T>
concept HasAssetPath = std::convertible_to<decltype(T::kPath), std::string_view>;

/// Loads the template that stands for a class.
class AssetAddressHelper {
 public:
  /// The component on the template itself, to be copied; null when the template or the component is missing.
  template <HasAssetPath T>
  static Ref<T> LoadInstance() {
    const Ref<Node> loaded = Assets::LoadTemplate(T::kPath);
    return loaded ? loaded->template Get<T>() : nullptr;
  }
};

}  // namespace zantrix
