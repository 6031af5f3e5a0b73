#include "engine/module.h"

namespace engine {

void RegisterEngine([[maybe_unused]] Types& types) {
  // Systems of the same phase run in this order.
}

}  // namespace engine
