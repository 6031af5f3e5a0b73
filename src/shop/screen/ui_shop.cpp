#include "shop/screen/ui_shop.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "meta/home/navigator.h"
#include "shop/adapter.h"
#include "shop/carousel/iap_scroller.h"
#include "shop/offer_changes.h"
#include "shop/screen/element_shop_manager.h"

namespace zantrix {
namespace {

constexpr float kPopInFrom = 0.6f;
constexpr float kPopInSeconds = 0.3f;
/// Room left between the awning and the card beneath it, in the shop's units: as much as at the top of the page.
constexpr float kBelowAwning = 30;

}  // namespace

void UIShop::OnCreate() {
  AddSection(shopTitle, otherPacks, *otherShop);
  AddSection(coinTitle, coinPacks, *coinShop);
}

void UIShop::AddSection(Ref<Node> title, const Offers& offers, Node& parent) {
  Section& section = sections.emplace_back(Section{title});
  for (const Offer& offer : offers) section.items.push_back({offer, ElementShopManager::Get(*offer, &parent)});
}

void UIShop::OnEnable() {
  const bool page = Navigator::IsCurrentPage(GetNode());
  DressAs(page);
  OfferChanges::Subscribe(this, [this] { Refresh(); });
  Rebind();
  // The popup is opened for coins, which come last.
  scrollShop->Get<ScrollView>()->SetNormalizedPosition(page ? 1 : 0);
  if (!page) UncoverTopCard();
  PopIn();
}

void UIShop::OnDisable() {
  OfferChanges::Unsubscribe(this);
  tween::Kill(this);
  // Offers also come and go by the calendar.
  iapScroller->UpdateDataForNextAppear();
}

void UIShop::DressAs(bool page) {
  for (const auto& node : pageOnly) node->SetActive(page);
  for (const auto& node : popUpOnly) node->SetActive(!page);
}

void UIShop::Refresh() {
  Rebind();
  PopIn();
}

void UIShop::Rebind() {
  for (const auto& [title, items] : sections) {
    for (const auto& [offer, view] : items) {
      const bool available = offer->Available();
      if (available) Adapter::Bind(offer, *view);
      view->GetNode().SetActive(available);
    }
    title->SetActive(std::ranges::any_of(items, [](const Item& item) { return item.view->GetNode().ActiveSelf(); }));
  }
  iapScroller->GetNode().SetActive(iapScroller->IsAvailable());
  for (const Ref<Node>& node : {otherShop, coinShop, content, scrollShop}) Layout::Rebuild(*node);
}

void UIShop::UncoverTopCard() {
  if (!awning) return;
  ScrollView& scroll = *scrollShop->Get<ScrollView>();
  const Rect view = scrollShop->WorldRect();
  const float perUnit = view.Size().y / scrollShop->Size().y;
  const float edge = std::min(view.max.y, awning->WorldRect().min.y);
  std::vector<Ref<Node>> holders{&iapScroller->GetNode()};
  for (const Section& section : sections) {
    holders.push_back(section.title);
    for (const Item& item : section.items) holders.push_back(&item.view->GetNode());
  }
  std::erase_if(holders, [](const Ref<Node>& holder) { return !holder->ActiveInTree(); });
  const auto isTitle = [this](const Ref<Node>& holder) {
    return std::ranges::any_of(sections, [&](const Section& section) { return section.title == holder; });
  };
  for (std::size_t i = 0; i < holders.size(); ++i) {
    if (holders[i]->WorldRect().max.y <= edge || holders[i]->WorldRect().min.y >= edge) continue;
    // A section's first card is shown under its title, and the two stand whole together.
    if (i > 0 && isTitle(holders[i - 1])) --i;
    const Rect rect = holders[i]->WorldRect();
    // The one above goes no lower than the awning's edge, where it would peek out beneath it.
    const float room = i > 0 ? holders[i - 1]->WorldRect().min.y - rect.max.y : kBelowAwning * perUnit;
    const float top = edge - std::clamp(room, 0.0f, kBelowAwning * perUnit);
    scroll.SetOffset(scroll.Offset() - (rect.max.y - top) / perUnit);
    return;
  }
}

// What is in view pops in at once and together, and what lies outside it stands ready, so that the page is whole
// from its first frame: one after another, the coins at the bottom would wait a second behind an empty page.
void UIShop::PopIn() {
  tween::Kill(this);
  Sequence sequence(this);
  const Rect view = scrollShop->WorldRect();
  const auto add = [&](const Node& holder) {
    if (!holder.ActiveSelf()) return;
    const Ref<Node> body = holder.Children().at(0);
    if (holder.WorldRect().Intersection(view).Empty()) return body->SetLocalScale(1);
    body->SetLocalScale(kPopInFrom);
    sequence.Join(tween::Scale(body, 1, kPopInSeconds).SetEase(Ease::OutBack));
  };
  for (const Section& section : sections) {
    add(*section.title);
    for (const Item& item : section.items) add(item.view->GetNode());
  }
}

}  // namespace zantrix
