/*
 * Feeds taps, drags and keys through the driver and checks which nodes hear of them. Listeners on
 * named nodes write to a shared log, and each check empties it, so an expectation covers only what
 * happened since the one before. The pointer tests deal with who is hit and when a press still
 * counts as a click. The last ones type into an input field and follow its text, its events and
 * its caret.
 */
#include "engine/ui/input.h"

#include <gmock/gmock.h>

#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec2 kMiddle{540, 960};

/// Writes down the presses, releases and clicks that reach its node.
struct Listener : Component, IPointerDownHandler, IPointerUpHandler, IClickHandler {
  void OnPointerDown(const PointerEvent&) override { log->push_back(GetNode().Name() + " down"); }
  void OnPointerUp(const PointerEvent&) override { log->push_back(GetNode().Name() + " up"); }
  void OnClick() override { log->push_back(GetNode().Name() + " click"); }

  std::vector<std::string>* log = nullptr;
};

class InputTest : public SceneTest {
 protected:
  // Input is shared by the whole program, so a press left open here would reach the next test.
  ~InputTest() override { Input::Cancel(); }

  /// A full-screen canvas with these children, with a listener on each of the named nodes.
  Node& Screen(std::string_view children, std::vector<std::string> listening, int order = 0) {
    // Doubled braces stand for single ones in the format string.
    Node& root = Spawn(fmt::format("{{components: {{Canvas: {{order: {}}}}}, children: [{}]}}", order, children));
    for (const std::string& name : listening) root.Find(name)->Add<Listener>().log = &log;
    driver.Step();
    return root;
  }
  std::vector<std::string> Heard() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

TEST_F(InputTest, HitsByCanvasOrderThenTreeOrderAndBubblesToTheNearestHandler) {
  Node& high = Screen(R"({name: Card, rect: {size: 200}, children: [
                            {name: Part, rect: {at: [150, 0], size: 100}, components: {HitArea: {}}}]})",
                      {"Card"}, 5);
  Screen("{name: Under, rect: stretch}, {name: Over, rect: {size: 600}}", {"Under", "Over"});

  // Hits Part, which lies outside Card's own rectangle and has no handler, so the events go up to
  // its parent.
  TapAt(driver, kMiddle + Vec2(150, 0));
  EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up", "Card click"));
  high.SetActive(false);
  // Both remaining nodes cover the middle, and the later sibling lies on top.
  TapAt(driver, kMiddle);
  EXPECT_THAT(Heard(), ElementsAre("Over down", "Over up", "Over click"));
}

TEST_F(InputTest, ClipsGroupsBlockersAndIdleButtonsKeepThePointerAway) {
  for (const char* children : {
           "{rect: {at: [300, 0], size: 100}, components: {Clip: {}}, children: [{name: A, rect: {size: 900}}]}",
           "{rect: stretch, components: {CanvasGroup: {blocksRaycasts: false}}, children: [{name: A, rect: stretch}]}",
           "{rect: stretch, components: {CanvasGroup: {interactable: false}}, children: [{name: A, rect: stretch}]}",
           "{name: A, rect: stretch, scale: 0}",
           "{name: A, rect: stretch}, {rect: stretch, components: {HitArea: {}}}",
           "{name: A, rect: stretch, components: {Button: {interactable: false}}}",
       }) {
    Node& screen = Screen(children, {"A"});
    TapAt(driver, kMiddle);
    EXPECT_THAT(Heard(), IsEmpty()) << children;
    // Otherwise this canvas would still be there for the next case.
    screen.DestroyNow();
  }
}

TEST_F(InputTest, APressedNodeAlwaysGetsItsReleaseButNoClickWhenThePressEndsOtherwise) {
  Node& a = *Screen("{name: A, rect: {size: 200}}, {name: B, rect: {at: [300, 0], size: 200}}", {"A", "B"}).Find("A");
  const std::function<void()> interruptions[] = {
      [&] { Move(driver, kMiddle + Vec2(300, 0)); },
      [&] { driver.Pause(), driver.Resume(); },
      [&] { a.SetActive(false); },
  };
  for (const auto& interrupt : interruptions) {
    Press(driver, kMiddle);
    interrupt();
    Release(driver);
    // B gets no release when the pointer is let go over it, as the press belongs to A.
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));
  }
}

TEST_F(InputTest, AHandlerMayDestroyItsNode) {
  Node& a = *Screen("{name: A, rect: stretch, components: {Button: {}}}", {"A"}).Find("A");
  // The button's event destroys the node before the listener's turn, so no click is logged.
  a.Get<Button>()->onClick.Subscribe(a, [&] { a.DestroyNow(); });
  TapAt(driver, kMiddle);
  EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));
}

TEST_F(InputTest, AFrameSeesTheEndOfAQuickDragBeforeItsRelease) {
  Press(driver, kMiddle);
  // The position and the release arrive together but take two frames, or a drag would never see
  // where it ended.
  Input::QueueRelease({100, 100});
  driver.Step();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
  driver.Step();
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, ScrollingCancelsTheClickButATremorDoesNot) {
  Screen(R"({rect: stretch, components: {ScrollView: {content: "@Row"}}, children: [{name: Row, rect: {size: 3000}}]})",
         {"Row"});
  // 10 pixels still count as a tap, while 100 scroll the view and take the click away.
  Drag(driver, kMiddle, kMiddle + Vec2(0, 10));
  EXPECT_THAT(Heard(), ElementsAre("Row down", "Row up", "Row click"));
  Drag(driver, kMiddle, kMiddle + Vec2(0, 100));
  EXPECT_THAT(Heard(), ElementsAre("Row down", "Row up"));
}

TEST_F(InputTest, TapPrefersAnUncoveredMatchAndRefusesACoveredOne) {
  Screen("{name: Close, rect: {size: 200}}, {name: Play, rect: {at: [0, 400], size: 200}}", {"Close", "Play"});
  // The upper canvas covers everything below it, so the only Close that can be reached is the one
  // inside Front, which hears the tap by bubbling.
  Screen(R"({rect: stretch, components: {HitArea: {}}},
            {name: Front, rect: {at: [300, 0], size: 200}, children: [{name: Close, rect: stretch}]})",
         {"Front"}, 1);
  Tap(driver, "Close");
  EXPECT_THAT(Heard(), ElementsAre("Front down", "Front up", "Front click"));
  EXPECT_THROW(Tap(driver, "Play"), DriveError);
  EXPECT_THROW(Tap(driver, "Nothing"), DriveError);
}

TEST_F(InputTest, AFieldEditsWholeCharactersUpToItsLimitAndReportsTheEnd) {
  Node& screen = Screen("{name: Name, use: Kit/InputField, with: {limit: 5}}", {});
  InputField& field = *screen.GetInChildren<InputField>();
  field.onSubmit.Subscribe(field, [&](const std::string& text) { log.push_back("submit " + text); });
  field.onEndEdit.Subscribe(field, [&](const std::string& text) { log.push_back("end " + text); });
  EXPECT_THROW(TypeText(driver, "early"), DriveError);

  Tap(driver, "Name");
  // The line break and the byte FF, which UTF-8 never uses, are dropped. Z, o, ë, € and < fill the
  // limit of 5, counted in characters and not bytes.
  TypeText(driver, "Zo\n\xFFë€<b>");
  EXPECT_EQ(field.Value(), "Zoë€<");
  // Removes <, steps back over € and removes ë, so that ñ goes in between o and €.
  for (const Key key : {Key::Backspace, Key::Left, Key::Backspace}) Input::QueueKey(key);
  TypeText(driver, "ñ");
  Input::QueueKey(Key::Enter);
  driver.Step();
  EXPECT_THAT(Heard(), ElementsAre("submit Zoñ€", "end Zoñ€"));
  EXPECT_TRUE(FindWidget("Zoñ€"));

  Tap(driver, "Name");
  TapAt(driver, {10, 10});
  // Leaving the field ends the edit without submitting it.
  EXPECT_THAT(Heard(), ElementsAre("end Zoñ€"));
}

TEST_F(InputTest, AFieldsCaretBlinksAtTheInsertionPointInEitherDirection) {
  Node& screen = Screen("{name: Name, use: Kit/InputField}", {});
  Node& caret = *screen.Find("Caret");
  const Text& label = *screen.Find("Text")->Get<Text>();
  const auto caretX = [&] { return caret.AnchoredPosition().x; };
  EXPECT_FALSE(caret.ActiveSelf());

  Tap(driver, "Name");
  EXPECT_TRUE(caret.ActiveSelf());
  // Shown at first, hidden after 0.6 seconds and back after 1.1, so each phase lasts about half a
  // second.
  driver.Wait(0.6);
  EXPECT_FALSE(caret.ActiveSelf()) << "it blinks";
  driver.Wait(0.5);
  EXPECT_TRUE(caret.ActiveSelf());

  TypeText(driver, "ab");
  const float ab = label.WidthOf("ab");
  EXPECT_NEAR(caretX(), ab, 1);
  Input::QueueKey(Key::Left);
  driver.Step();
  EXPECT_NEAR(caretX(), label.WidthOf("a"), 1);
  EXPECT_TRUE(caret.ActiveSelf()) << "a moved caret shows at once";

  // Hebrew reads from the right, so the caret after its last letter stands on the left.
  for (const Key key : {Key::End, Key::Backspace, Key::Backspace}) Input::QueueKey(key);
  TypeText(driver, "אבג");
  EXPECT_NEAR(caretX(), 0, 1);
  Input::QueueKey(Key::Home);
  driver.Step();
  // Before the first letter means the right edge, a full text width from the left.
  EXPECT_NEAR(caretX(), label.WidthOf("אבג"), 1);
  Input::QueueKey(Key::Right);
  driver.Step();
  // Right moves on by one letter in reading order, which here is leftwards. The two letters still
  // ahead lie to the left of the caret and give its position.
  EXPECT_NEAR(caretX(), label.WidthOf("בג"), 1);
}

}  // namespace
}  // namespace zantrix
