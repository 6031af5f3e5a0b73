/*
 * Registers the translation module's types with `Types`: the four messages first, then the button,
 * text and group components that use them.
 */
#include "translate/module.h"

#include "engine/reflect/types.h"
#include "translate/translate_group.h"
#include "translate/translate_messages.h"
#include "translate/translate_single.h"

namespace zantrix {

void RegisterTranslate(Types& types) {
  types.Add<CSTranslateReq, SCTranslateRsp, SCTranslateReq, CSTranslateRsp>();
  types.Add<TranslateButton, GoogleClientTranslateGroup, TextWidget_GCT, GoogleClientTranslateSingle,
            TranslatableTextWidget>();
}

}  // namespace zantrix
