/*
 * Registers the announcer of offers and the home screen's icon list with the engine's types.
 */
#include "shop/announce/module.h"

#include "engine/reflect/types.h"
#include "shop/announce/get_popup.h"
#include "shop/announce/pack_icon_list.h"

namespace zantrix {

void RegisterAnnouncements(Types& types) { types.Add<GetPopup, PackIconList>(); }

}  // namespace zantrix
