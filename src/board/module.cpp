#include "board/module.h"

#include "board/data/module.h"

namespace zantrix {

void RegisterBoard(Types& types) { RegisterLevelData(types); }

}  // namespace zantrix
