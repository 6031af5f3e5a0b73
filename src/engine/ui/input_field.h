#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Text;

/// One line of editable UTF-8 text. It takes the keyboard when pressed and gives it up on Enter, Escape or a press
/// elsewhere.
class InputField : public Component, public IPointerDownHandler {
 public:
  Event<const std::string&> onValueChanged;
  /// Enter was pressed; `onEndEdit` follows.
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;

  /// The field that has the keyboard, if any.
  static Ref<InputField> Focused();

  const std::string& Value() const { return value; }
  void SetValue(std::string newValue);

  void Focus();
  void Blur();
  /// Inserts at the caret what the field accepts of `text`.
  void Type(std::string_view text);
  void Press(Key key);

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override { Blur(); }
  void OnLateUpdate() override;

  void Replace(std::size_t from, std::size_t to, std::string_view text);
  void MoveCaret(std::size_t offset);
  /// From the label's left edge.
  float CaretX() const;
  void Show();

  /// Left-aligned and stretched over its parent, within which it slides to keep the caret in view.
  Ref<Text> label;
  Ref<Node> placeholder;
  /// A child of the label, anchored to its left edge.
  Ref<Node> caret;
  std::string value;
  /// In characters; 0 for none.
  int characterLimit = 0;
  bool digitsOnly = false;

  std::size_t caretOffset = 0;
  double caretMovedAt = 0;

  FIELDS(InputField, (Component), label, placeholder, caret, value, characterLimit, digitsOnly)
};

}  // namespace engine
