/*
 * Adds the connection checker and its popup to the type registry.
 */
#include "level/connection/module.h"

#include "engine/reflect/types.h"
#include "level/connection/network_connection_checker.h"

namespace zantrix {

void RegisterConnection(Types& types) { types.Add<NetworkConnectionChecker, UINetworkConnection>(); }

}  // namespace zantrix
