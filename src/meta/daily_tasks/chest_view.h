#pragma once

#include <vector>

#include "framework/prelude.h"
#include "meta/gifts/gift.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zantrix {

class GiftRow;

/// A chest on the star bar.
class ChestViewElement : public Component {
 public:
  /// Shows what the chest takes and what it holds.
  void Describe(int stars, const Gifts& gifts);
  void SetupPreview(bool show) { preview->SetActive(show); }

  /// Shows it opened.
  void SetupElement() { SetOpened(true); }
  /// Opens it before the player's eyes.
  void Complete();
  void OnNextDay() { SetOpened(false); }

  Event<>& OnTap();

 private:
  void SetOpened(bool opened);

  Ref<Button> button;
  Ref<Node> preview;
  Ref<Node> completeTick;
  Ref<Node> closedLook;
  Ref<Node> openedLook;
  Ref<Text> starText;
  Ref<GiftRow> giftRow;

  FIELDS(ChestViewElement, (Component), button, preview, completeTick, closedLook, openedLook, starText, giftRow)
};

/// The row of chests. A tap on one shows what it holds.
class ChestView : public Component {
 public:
  ChestViewElement& Chest(int index) const { return *chestViewElements.at(index); }

  /// Shows the first `milestone` chests opened and the others closed.
  void SetupChestView(int milestone);
  void OnClaimReward(int index);
  void OnNextDay();

 private:
  void OnCreate() override;
  void OnEnable() override { ShowPreview(nullptr); }
  void ShowPreview(Ref<ChestViewElement> chest);

  /// Lies behind the chests while a preview is shown.
  Ref<Button> close;
  std::vector<Ref<ChestViewElement>> chestViewElements;

  FIELDS(ChestView, (Component), close, chestViewElements)
};

}  // namespace zantrix
