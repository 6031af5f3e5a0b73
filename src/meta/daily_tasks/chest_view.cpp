/*
 * Draws the chests of the star bar and the previews of what they hold. `ChestView` keeps no count
 * of its own: callers pass in the number opened, and each chest switches between its two looks in
 * `SetOpened`. Taps, claims and a new day all go through `ShowPreview`, which leaves at most one
 * preview open.
 */
#include "meta/daily_tasks/chest_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/gifts/gift_view.h"

namespace zantrix {

void ChestViewElement::Describe(int stars, const Gifts& gifts) {
  starText->SetText(std::to_string(stars));
  giftRow->Show(gifts);
}

void ChestViewElement::Complete() {
  constexpr float kTickSeconds = 0.2f;
  // Comes first, as it activates the tick that the tween then grows from nothing.
  SetOpened(true);
  tween::Scale(completeTick, 1, kTickSeconds).From(0.0f).SetEase(Ease::OutBack);
}

Event<>& ChestViewElement::OnTap() { return button->onClick; }

void ChestViewElement::SetOpened(bool opened) {
  button->SetInteractable(!opened);
  completeTick->SetActive(opened);
  closedLook->SetActive(!opened);
  openedLook->SetActive(opened);
}

void ChestView::OnCreate() {
  for (const Ref<ChestViewElement>& chest : chestViewElements) {
    chest->OnTap().Subscribe(this, [this, chest] { ShowPreview(chest); });
  }
  close->onClick.Subscribe(this, [this] { ShowPreview(nullptr); });
}

void ChestView::SetupChestView(int milestone) {
  for (int i = 0; i < std::ssize(chestViewElements); ++i) {
    if (i < milestone) {
      Chest(i).SetupElement();
    } else {
      Chest(i).OnNextDay();
    }
  }
}

void ChestView::OnClaimReward(int index) {
  ShowPreview(nullptr);
  Chest(index).Complete();
}

void ChestView::OnNextDay() {
  ShowPreview(nullptr);
  SetupChestView(0);
}

void ChestView::ShowPreview(Ref<ChestViewElement> chest) {
  // Null matches no chest, which hides every preview, and the `close` button below with them.
  for (const Ref<ChestViewElement>& other : chestViewElements) other->SetupPreview(other == chest);
  close->GetNode().SetActive(static_cast<bool>(chest));
}

}  // namespace zantrix
