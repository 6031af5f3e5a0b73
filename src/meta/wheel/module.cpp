/*
 * Adds the wheel's components to the given types in one call; of the displays, the abstract base
 * is left out.
 */
#include "meta/wheel/module.h"

#include "engine/reflect/types.h"
#include "meta/wheel/wheel_data.h"
#include "meta/wheel/wheel_display.h"
#include "meta/wheel/wheel_popup.h"

namespace zantrix {

void RegisterWheel(Types& types) {
  types.Add<WheelCounter, OwedWheelPrize, TagWheelDisplay, TargetWheelDisplay, PickerWheel, WheelPopUp>();
}

}  // namespace zantrix
