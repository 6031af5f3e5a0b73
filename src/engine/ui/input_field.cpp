/*
 * Edits one line of UTF-8, with the caret kept as a byte offset that keys move by whole
 * characters. Typing, deleting and `SetValue` go through `Replace`, which ends in `MoveCaret` and
 * so in `Show`, where label, placeholder and caret are brought in line with the value. One global
 * reference tells which field has the keyboard, so focusing a field first blurs the one before it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/utf16.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;

struct Keyboard {
  Ref<InputField> focused;
};

// Continuation bytes have 10 as their top two bits; any other byte begins a character.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && !BeginsCharacter(text[offset])) ++offset;
  return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  if (offset > 0) --offset;
  while (offset > 0 && !BeginsCharacter(text[offset])) --offset;
  return offset;
}

}  // namespace

Ref<InputField> InputField::Focused() { return Global<Keyboard>().focused; }

void InputField::SetValue(std::string newValue) { Replace(0, value.size(), newValue); }

void InputField::Focus() {
  if (Focused() == this) return;
  if (const Ref<InputField> other = Focused()) other->Blur();
  Global<Keyboard>().focused = this;
  MoveCaret(value.size());
}

void InputField::Blur() {
  if (Focused() != this) return;
  // Cleared before `Show`, which then slides the line back to its start. If an `onSubmit` handler
  // has already blurred the field, the check above keeps `onEndEdit` from being raised twice.
  Global<Keyboard>().focused = nullptr;
  Show();
  onEndEdit.Raise(std::string(value));
}

void InputField::Type(std::string_view text) {
  std::string accepted = FromUtf16(ToUtf16(text));
  // Bytes from 0x80 up are parts of longer characters; they pass the control character test
  // because `c` is unsigned.
  std::erase_if(accepted, [this](unsigned char c) { return digitsOnly ? c < '0' || c > '9' : c < ' ' || c == 0x7F; });
  if (characterLimit > 0) {
    std::size_t end = 0;
    // With a limit of 5 and 3 characters in the field, two steps keep the first two accepted
    // characters. A full field leaves `end` at 0, and nothing is inserted.
    for (auto used = std::ranges::count_if(value, BeginsCharacter); used < characterLimit; ++used) {
      end = NextCharacter(accepted, end);
    }
    accepted.resize(end);
  }
  Replace(caretOffset, caretOffset, accepted);
}

void InputField::Press(Key key) {
  switch (key) {
    case Key::Backspace:
      return Replace(PreviousCharacter(value, caretOffset), caretOffset, "");
    case Key::Delete:
      return Replace(caretOffset, NextCharacter(value, caretOffset), "");
    case Key::Left:
      return MoveCaret(PreviousCharacter(value, caretOffset));
    case Key::Right:
      return MoveCaret(NextCharacter(value, caretOffset));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(value.size());
    case Key::Enter:
      onSubmit.Raise(std::string(value));
      return Blur();
    case Key::Escape:
      return Blur();
  }
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (Focused() != this) return Focus();

  // The caret goes to the nearest place between characters, wherever the text's direction has put them.
  const float x = label->GetNode().ToLocal(Vec3(event.position, 0)).x;
  std::size_t nearest = 0;
  float distance = std::abs(label->CaretX(0) - x);
  for (std::size_t offset = 0, character = 0; offset < value.size();) {
    offset = NextCharacter(value, offset);
    const float from = std::abs(label->CaretX(++character) - x);
    if (from < distance) std::tie(nearest, distance) = std::pair(offset, from);
  }
  MoveCaret(nearest);
}

void InputField::OnLateUpdate() {
  // Time counts from the last caret move, so the caret is lit for the half second after it.
  const bool lit = std::fmod(Time::UnscaledNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2;
  caret->SetActive(Focused() == this && lit);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view text) {
  // Must be compared before the old text is overwritten. The caret moves either way.
  const bool changes = std::string_view(value).substr(from, to - from) != text;
  value.replace(from, to - from, text);
  MoveCaret(from + text.size());
  if (changes) onValueChanged.Raise(std::string(value));
}

void InputField::MoveCaret(std::size_t offset) {
  caretOffset = offset;
  caretMovedAt = Time::UnscaledNow();
  Show();
}

float InputField::CaretX() const {
  // The label counts characters, not bytes: behind `aé` the offset is 3 but the count is 2.
  const auto characters =
      static_cast<std::size_t>(std::ranges::count_if(value.substr(0, caretOffset), BeginsCharacter));
  return label->CaretX(characters) - label->GetNode().LocalRect().min.x;
}

void InputField::Show() {
  label->SetText(value);
  placeholder->SetActive(value.empty());
  const float caretX = Focused() == this ? CaretX() : 0;
  caret->SetAnchoredPosition({caretX, 0});
  Node& line = label->GetNode();
  line.SetAnchoredPosition({std::min(0.0f, line.Size().x - caretX), 0});
}

}  // namespace engine
