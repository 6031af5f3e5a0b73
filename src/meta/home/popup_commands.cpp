/*
 * Turns text into a popup address, and rejects one without a template here rather than at the
 * click that opens it.
 */
#include "meta/home/popup_commands.h"

#include "engine/assets/address.h"

namespace zantrix {

PopUpType PopUpType::FromText(std::string_view address) {
  if (!AssetExists(TemplateAddress(address))) {
    throw DataError("there is no popup \"" + std::string(address) + "\"");
  }
  return {std::string(address)};
}

}  // namespace zantrix
