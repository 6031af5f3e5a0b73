#include "shop/screen/ui_shop.h"

#include <algorithm>
#include <limits>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/home/navigator.h"
#include "shop/adapter.h"
#include "shop/carousel/iap_scroller.h"
#include "shop/offer_changes.h"
#include "shop/screen/element_shop_manager.h"

namespace zantrix {
namespace {

constexpr float kPopInFrom = 0.6f;
constexpr float kPopInSeconds = 0.3f;
/// Room left between the awning and the card uncovered beneath it, in the shop's units: little, since every bit of it
/// is taken from the coins at the bottom, which keep their prices in view.
constexpr float kBelowAwning = 6;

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
  // What pops in is measured at its full size, whatever an earlier pop-in left it at.
  tween::Kill(this);
  std::vector<Ref<Node>> holders{&iapScroller->GetNode()};
  const auto add = [&](Node& holder) {
    if (!holder.ActiveInTree()) return;
    holder.Children().at(0)->SetLocalScale(1);
    holders.emplace_back(holder);
  };
  for (const Section& section : sections) {
    add(*section.title);
    for (const Item& item : section.items) add(item.view->GetNode());
  }
  std::erase_if(holders, [](const Ref<Node>& holder) { return !holder->ActiveInTree(); });
  for (std::size_t i = 0; i < holders.size(); ++i) {
    const Rect rect = holders[i]->WorldRect();
    if (rect.max.y <= edge || rect.min.y >= edge) continue;
    // The one above goes no lower than the awning's edge, where it would peek out beneath it.
    const float gap = i > 0 ? holders[i - 1]->WorldRect().min.y - rect.max.y : kBelowAwning * perUnit;
    const float top = edge - std::clamp(gap, 0.0f, kBelowAwning * perUnit);
    // The coins are what the shop was opened for, so their buttons stay in view. Where that leaves too little room
    // for the whole card, only its texts come out whole from under the awning.
    const float room = LowestCoinButton() - view.min.y;
    float shift = rect.max.y - top;
    if (shift > room) shift = UncoveringTexts(*holders[i], edge, top);
    if (shift <= room) scroll.SetOffset(scroll.Offset() - shift / perUnit);
    return;
  }
}

float UIShop::UncoveringTexts(const Node& card, float edge, float top) {
  const std::vector<Ref<Text>> texts = card.GetAllInChildren<Text>();
  // Bringing one text out may bring the one above it under the edge in turn.
  for (float shift = 0;;) {
    float needed = shift;
    for (const Ref<Text>& text : texts) {
      const Rect rect = text->GetNode().WorldRect();
      if (rect.min.y - shift < edge && rect.max.y - shift > top) needed = std::max(needed, rect.max.y - top);
    }
    if (needed == shift) return shift;
    shift = needed;
  }
}

float UIShop::LowestCoinButton() const {
  float lowest = std::numeric_limits<float>::max();
  for (const Ref<Button>& button : coinShop->GetAllInChildren<Button>()) {
    if (button->GetNode().ActiveInTree()) lowest = std::min(lowest, button->GetNode().WorldRect().min.y);
  }
  return lowest;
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
