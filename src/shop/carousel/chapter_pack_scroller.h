#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "shop/carousel/pack_pages.h"

namespace zantrix {

/// Turns a carousel's pages back and forth by itself, and snaps to one when the player lets go.
class ChapterPackScroller : public Component, public IDragHandler {
 public:
  /// Carries the page's index.
  Event<int> OnCompleteSnap;
  /// Carries the number of pages and the index of the current one.
  Event<int, int> OnLoaded;

  void Init(std::vector<IapCellData> pages);

  bool Follows(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDisable() override;

  void AutoSnapItem();
  void ScrollToCurrent(float seconds);

  Ref<AdvanceScrollView> chapterPacks;

  Tween autoScrollTween;
  Tween delaySnapTween;
  int currentIndex = 0;
  /// From the start of a drag until a while after its end.
  bool isDrag = false;
  /// The direction of the next turn.
  int offset = 1;

  FIELDS(ChapterPackScroller, (Component), chapterPacks)
};

/// The dots under a carousel, one for each page.
class ChapterScrollBar : public Component {
  void OnCreate() override;

  void SetUpCount(int count);
  void ChooseTab(int index);

  Ref<ChapterPackScroller> chapterPackScroller;
  /// The first dot, of which the others are copies.
  Ref<Image> imageTab;
  Ref<Node> bar;
  Sprite onTab;
  Sprite offTab;

  std::vector<Ref<Image>> imageTabs;

  FIELDS(ChapterScrollBar, (Component), chapterPackScroller, imageTab, bar, onTab, offTab)
};

}  // namespace zantrix
