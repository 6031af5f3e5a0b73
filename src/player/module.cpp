#include "player/module.h"

#include "engine/reflect/types.h"
#include "player/user_data_manager.h"

namespace zantrix {

void RegisterPlayer(Types& types) { types.Add<UserDataManager>(); }

}  // namespace zantrix
