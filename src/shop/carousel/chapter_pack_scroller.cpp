/*
 * Turns the pages of a carousel by itself and keeps a bar of marks in step. `Init` loads the
 * pages, raises `OnLoaded` and restarts the timer. Both the timer and the end of a drag scroll to
 * `currentIndex`, and the completed scroll raises `OnCompleteSnap`, which moves the chosen mark.
 * `isDrag` holds the timer's turns back during a drag and for a while after it.
 */
#include "shop/carousel/chapter_pack_scroller.h"

#include "engine/core/instantiate.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"

namespace zantrix {
namespace {

constexpr float kTurnInterval = 4;
constexpr float kTurnSeconds = 0.6f;
constexpr float kSnapSeconds = 0.3f;
constexpr float kRestAfterDrag = 8;

}  // namespace

void ChapterPackScroller::Init(std::vector<IapCellData> pages) {
  currentIndex = 0;
  chapterPacks->LoadData(std::move(pages));
  OnLoaded.Raise(chapterPacks->CellCount(), currentIndex);
  // Without this a second `Init` would leave two loops turning the pages.
  autoScrollTween.Kill();
  autoScrollTween = Sequence()
                        .AppendInterval(kTurnInterval)
                        .AppendCallback(this, [this] { AutoSnapItem(); })
                        .SetLoops(Tween::kForever)
                        .SetUnscaled();
}

bool ChapterPackScroller::Follows(Vec2 direction) const { return Get<ScrollView>()->Follows(direction); }

void ChapterPackScroller::OnBeginDrag(const PointerEvent&) {
  // The delayed call of an earlier drag would otherwise clear `isDrag` in the middle of this one.
  delaySnapTween.Kill();
  isDrag = true;
}

void ChapterPackScroller::OnEndDrag(const PointerEvent&) {
  currentIndex = chapterPacks->GetCurrentCellViewIndexAtPosition();
  ScrollToCurrent(kSnapSeconds);
  delaySnapTween.Kill();
  delaySnapTween = tween::DelayedCall(this, kRestAfterDrag, [this] { isDrag = false; });
}

void ChapterPackScroller::OnDisable() {
  autoScrollTween.Kill();
  delaySnapTween.Kill();
  // The killed call can no longer clear the flag, and the timer's turns would stay blocked.
  isDrag = false;
}

void ChapterPackScroller::AutoSnapItem() {
  const int count = chapterPacks->CellCount();
  if (isDrag || count < 2) return;
  // Reverses at either end: with three pages, going up from 0, the index runs 1, 2, 1, 0. This
  // relies on the check for two pages above, since a single page has no neighbour to turn back to.
  if (const int next = currentIndex + offset; next < 0 || next >= count) offset = -offset;
  currentIndex += offset;
  ScrollToCurrent(kTurnSeconds);
}

void ChapterPackScroller::ScrollToCurrent(float seconds) {
  chapterPacks->ScrollToItem(currentIndex, seconds, {this, [this] { OnCompleteSnap.Raise(currentIndex); }});
}

void ChapterScrollBar::OnCreate() {
  // `imageTab` is both the first mark and the template that further marks are copied from.
  imageTabs.push_back(imageTab);
  chapterPackScroller->OnCompleteSnap.Subscribe(this, [this](int index) { ChooseTab(index); });
  chapterPackScroller->OnLoaded.Subscribe(this, [this](int count, int index) {
    SetUpCount(count);
    ChooseTab(index);
  });
}

// Adds marks only when there are too few and hides the surplus, so a shorter list reuses those
// already made.
void ChapterScrollBar::SetUpCount(int count) {
  if (count == 0) return;
  while (std::ssize(imageTabs) < count) imageTabs.emplace_back(Instantiate(*imageTab, bar));
  // A single page needs no mark.
  for (int i = 0; i < std::ssize(imageTabs); ++i) imageTabs[i]->GetNode().SetActive(count > 1 && i < count);
}

void ChapterScrollBar::ChooseTab(int index) {
  if (index < 0 || index >= std::ssize(imageTabs)) return;
  for (int i = 0; i < std::ssize(imageTabs); ++i) imageTabs[i]->SetSprite(i == index ? onTab : offTab);
}

}  // namespace zantrix
