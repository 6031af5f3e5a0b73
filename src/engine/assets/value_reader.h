#pragma once

#include "engine/assets/document.h"
#include "engine/core/node.h"
#include "engine/reflect/type_of.h"

namespace engine {

/// Reads an authored value. Its "@" references are looked for around `context`; a data file has none.
void ReadValue(const Document& document, const Type& type, void* value, Node* context = nullptr);

template <class T>
T ReadValue(const Document& document) {
  T value{};
  ReadValue(document, TypeOf<T>(), &value);
  return value;
}

}  // namespace engine
