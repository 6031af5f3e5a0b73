#include "meta/gifts/gift_view.h"

#include "engine/core/instantiate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zantrix {

void GiftView::OnCreate() {
  if (const auto authored = gift) Show(*authored);
}

void GiftView::Show(const IGift& shown) {
  icon->SetSprite(Sprite::FromText(shown.Icon()));
  caption->SetText(shown.Caption());
  // A view that is filled before it wakes must not go back to the authored gift.
  gift = nullptr;
}

void GiftRow::Show(const Gifts& gifts) {
  auto views = GetNode().GetAllInChildren<GiftView>(Search::All);
  while (views.size() < gifts.size()) views.emplace_back(Instantiate(*sample, sample->GetNode().Parent()));
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (i < gifts.size()) views[i]->Show(*gifts[i]);
    views[i]->GetNode().SetActive(i < gifts.size());
  }
}

}  // namespace zantrix
