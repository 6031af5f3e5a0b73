/*
 * Builds a new node that holds a copy of the original's text component, made through its type
 * description, and returns a reference to the text that the node now owns.
 */
#include "translate/translated_text.h"

#include "engine/reflect/type_of.h"

namespace zantrix {

Text& MakeTranslatedText(const Text& original, Node* parent) {
  constexpr std::string_view kTextSuffix = " (TXT)";
  std::string name = original.GetNode().Name();
  // "Title (TXT)" becomes "Title (Translated)".
  if (const std::size_t at = name.find(kTextSuffix); at != std::string::npos) name.erase(at, kTextSuffix.size());

  auto text = std::make_unique<Text>();
  CopyValue(TypeOf<Text>(), text.get(), &original);
  // A translation is often longer than its original.
  text->SetBestFit(true);
  return static_cast<Text&>(Node::Create(name + " (Translated)", parent).Add(std::move(text)));
}

}  // namespace zantrix
