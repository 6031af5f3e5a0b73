#pragma once

#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace zantrix {

/// Makes the text that shows a translation of `original`: in the same style, on a new node under `parent`.
Text& MakeTranslatedText(const Text& original, Node* parent);

}  // namespace zantrix
