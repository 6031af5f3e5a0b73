/*
 * Adds the rating types to the registry that the caller passes in.
 */
#include "meta/rating/module.h"

#include "engine/reflect/types.h"
#include "meta/rating/rating_manager.h"

namespace zantrix {

void RegisterRating(Types& types) { types.Add<RatingManager, CheckShowRating, RatingPopup, UIStar>(); }

}  // namespace zantrix
