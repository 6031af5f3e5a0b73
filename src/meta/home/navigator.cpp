/*
 * Switches the home screen between pages. A click on a tab reaches `Navigator::Select`, which gets
 * the tab's page, moves the selection and runs one sequence that grows the new tab, shrinks the
 * old one and slides both pages. The selection changes before the animation, so `IsCurrentPage`
 * already answers for the new page during a slide. `Navigator::OnStart` has to set the first tab
 * and page before a selection, which uses both as the old ones.
 */
#include "meta/home/navigator.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "meta/home/pages.h"
#include "shop/screen/ui_shop.h"

namespace zantrix {
namespace {

constexpr float kResizeSeconds = 0.4f;
constexpr float kIconInSeconds = 0.3f;
constexpr float kIconOutSeconds = 0.15f;
constexpr float kLabelInSeconds = 0.4f;
constexpr float kLabelOutSeconds = 0.25f;
constexpr float kLabelDrop = 40;
constexpr float kSlideSeconds = 0.2f;

Canvas& CanvasOf(const Node& page) { return *page.GetInChildren<Canvas>(Search::All); }

Node& PanelOf(const Node& page) { return *CanvasOf(page).GetNode().Children().at(0); }

/// A button of a sliding page could open the shop as a popup while it is a page, which leaves it no way to be closed.
void SetAnswering(const Node& page, bool answering) {
  CanvasOf(page).GetNode().Get<CanvasGroup>()->SetInteractable(answering);
}

/// A page that was last open as a popup has been left on a popup's layer, and faded out.
void ShowAsPage(Node& page) {
  page.SetActive(true);
  CanvasOf(page).SetOrder(Navigator::kPageLayer);
  if (const Ref<CanvasGroup> group = page.Get<CanvasGroup>()) group->SetAlpha(1);
}

/// Puts the panel back, for a page that next opens as a popup.
void HidePage(Node& page) {
  page.SetActive(false);
  Node& panel = PanelOf(page);
  panel.SetAnchoredPosition({0, panel.AnchoredPosition().y});
}

}  // namespace

void NavigatorBarElement::OnCreate() {
  // `Activate` returns the label to this place and `Deactivate` drops it below, so it must be read
  // before either moves it.
  textPos = text->AnchoredPosition();
  button->onClick.Subscribe(this, [this] { navigator->Select(*this); });
}

Tween NavigatorBarElement::Activate() {
  image->SetSprite(selectedSprite);
  unselectedIcon->SetActive(false);
  selectedIcon->SetActive(true);
  text->SetActive(true);
  // `Deactivate` leaves the label lowered and transparent, so both are undone before it grows
  // again.
  text->SetAnchoredPosition(textPos);
  textValue->SetAlpha(1);
  return Sequence()
      .Append(tween::Scale(selectedIcon, 1, kIconInSeconds))
      .Join(tween::Scale(text, 1, kLabelInSeconds).From(0))
      .Join(Resize(unselectedSize, selectedSize).SetEase(navigator->SizeCurve()));
}

Tween NavigatorBarElement::Deactivate() {
  unselectedIcon->SetActive(true);
  return Sequence()
      .Append(tween::Scale(selectedIcon, 0, kIconOutSeconds))
      .Join(tween::AnchorMove(text, Axis::Y, textPos.y - kLabelDrop, kLabelOutSeconds))
      .Join(tween::Fade(textValue, 0, kLabelOutSeconds))
      .Join(Resize(selectedSize, unselectedSize))
      .AppendCallback(this, [this] {
        // The selected look goes only here, after the resize, the longest part at 0.4 seconds.
        // Switched off earlier, the icon and label would vanish instead of shrinking and fading.
        image->SetSprite(unselectedSprite);
        text->SetActive(false);
        selectedIcon->SetActive(false);
      });
}

Tween NavigatorBarElement::Resize(Vec2 from, Vec2 to) {
  // Halfway from 188 by 200 to 328 by 235 the minimum size is 258 by 217.5.
  return tween::Value(this, 0, 1, kResizeSeconds,
                      [=, this](float share) { layoutElement->SetMinSize(glm::mix(from, to, share)); });
}

Node& HomeNavigatorBarElement::GetContent() const { return PopUp::Get<UIHome>()->GetNode(); }
Node& ShopNavigatorBarElement::GetContent() const { return PopUp::Get<UIShop>()->GetNode(); }
Node& RankNavigatorBarElement::GetContent() const { return PopUp::Get<UIRank>()->GetNode(); }
Node& ClanNavigatorBarElement::GetContent() const { return PopUp::Get<UIClan>()->GetNode(); }
Node& CollectionNavigatorBarElement::GetContent() const { return PopUp::Get<UICollection>()->GetNode(); }

bool Navigator::IsCurrentPage(const Node& page) {
  const Ref<Navigator> navigator = Scenes::Find<Navigator>();
  // Without a navigator in the scene no page is current.
  return navigator && navigator->currentPage == &page;
}

bool Navigator::Switching() {
  const Ref<Navigator> navigator = Scenes::Find<Navigator>();
  // The sequence of `Select` belongs to the navigator, so this stays true until the tabs are
  // resized, after the pages have stopped.
  return navigator && tween::IsTweening(navigator);
}

void Navigator::OnStart() {
  currentElement = home;
  // Completed at once, so that the bar starts with the home tab already grown.
  home->Activate().Complete();
  currentPage = home->GetContent();
}

void Navigator::Select(NavigatorBarElement& tab) {
  if (currentElement == &tab) return;
  // The callback of a switch still running reads `currentPage`, so it has to finish before that
  // changes.
  tween::Complete(this);
  // The page first: should it fail to load, the selection stays as it was.
  const Ref<Node> oldPage = std::exchange(currentPage, &tab.GetContent());
  const Ref<NavigatorBarElement> oldTab = std::exchange(currentElement, &tab);
  // A tab further right brings its page in from the right: on a screen 1080 wide the new page goes
  // from 1080 to 0 and the old one from 0 to -1080.
  const float side = tab.Index() > oldTab->Index() ? Screen::Size().x : -Screen::Size().x;
  ShowAsPage(*currentPage);
  for (const Ref<Node>& page : {oldPage, currentPage}) SetAnswering(*page, false);
  Sequence(this)
      .Append(tab.Activate())
      .Join(oldTab->Deactivate())
      .Join(tween::AnchorMove(PanelOf(*currentPage), Axis::X, 0, kSlideSeconds).From(side).SetEase(ease))
      .Join(tween::AnchorMove(PanelOf(*oldPage), Axis::X, -side, kSlideSeconds).From(0).SetEase(ease))
      .InsertCallback(kSlideSeconds, this, [this, oldPage] {
        // This runs at 0.2 seconds, as the slide ends, so the pages answer again while the tabs
        // still resize.
        HidePage(*oldPage);
        for (const Ref<Node>& page : {oldPage, currentPage}) SetAnswering(*page, true);
      });
}

// `Navigator::OnStart` only records the home page; it is shown here, on the layer that
// `ShowAsPage` gives to pages.
void UIManager::OnStart() { PopUp::Show(PopUp::Get<UIHome>(), Navigator::kPageLayer); }

}  // namespace zantrix
