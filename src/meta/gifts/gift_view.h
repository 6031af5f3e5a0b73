#pragma once

#include <memory>

#include "framework/prelude.h"
#include "meta/gifts/gift.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zantrix {

/// Shows any gift as its icon and caption. The template is Rewards/GiftView.
class GiftView : public Component {
 public:
  void Show(const IGift& shown);

 private:
  void OnCreate() override;

  Ref<Image> icon;
  Ref<Text> caption;
  /// Shown until `Show` is called; optional.
  std::shared_ptr<IGift> gift;

  FIELDS(GiftView, (Component), icon, caption, gift)
};

/// Shows a list of gifts as copies of one view, which the layout of its node arranges. The template is Rewards/GiftRow.
class GiftRow : public Component {
 public:
  void Show(const Gifts& gifts);

 private:
  /// An inactive child.
  Ref<GiftView> sample;

  FIELDS(GiftRow, (Component), sample)
};

}  // namespace zantrix
