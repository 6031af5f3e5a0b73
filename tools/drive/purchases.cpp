/*
 * Drives the shop through taps: it finds a node, scrolls it into view and taps it, or pays on the
 * sandbox store's sheet. Time is let pass before and after the scroll, and after a payment. No
 * extra frames are stepped between the tap on Pay and a crash, which needs the payment still
 * unfinished.
 */
#include "drive/purchases.h"

#include <algorithm>

#include "drive/gestures.h"
#include "engine/core/scenes.h"
#include "engine/ui/scroll_view.h"
#include "sandbox/sandbox_store.h"
#include "shop/screen/ui_shop.h"

namespace zantrix {
namespace {

constexpr float kPopInSeconds = 2;
constexpr int kAnswerFrames = 3;

}  // namespace

void TapInShop(Driver& driver, std::string_view path) {
  const Ref<UIShop> shop = Scenes::Find<UIShop>();
  const Ref<Node> node = shop ? shop->GetNode().Find(path) : nullptr;
  if (!node || !node->ActiveInTree()) throw DriveError(fmt::format("no open shop shows '{}'", path));
  ScrollAndTap(driver, *node);
}

void ScrollAndTap(Driver& driver, Node& node) {
  const Ref<Node> target = node;
  driver.Wait(kPopInSeconds);
  for (Ref<Node> holder = target; holder; holder = holder->Parent()) {
    const Ref<ScrollView> list = holder->Get<ScrollView>();
    if (!list || list->GetAxis() != ScrollAxis::Vertical) continue;
    // Positive when the node lies under the middle: with the middle at 0 and the node at -300, an
    // offset of 100 becomes 400, or the range if that is less.
    const float below = holder->LocalRect().Center().y - holder->ToLocal(target->Position()).y;
    list->SetOffset(std::clamp(list->Offset() + below, 0.0f, list->Range()));
  }
  // The tap point is read after this frame, so that it reflects the new offset.
  driver.Step();
  TapAt(driver, target->WorldRect().Center());
}

void Pay(Driver& driver) {
  Tap(driver, "Pay");
  driver.Step(kAnswerFrames);
}

void PayAndCrash(Driver& driver) {
  Tap(driver, "Pay");
  if (SandboxStore::Unfinished().empty()) throw DriveError("no payment awaits its grant");
  driver.CrashAndRestart();
}

}  // namespace zantrix
