/*
 * Loads a volume once and saves it at each change.
 */
#include "framework/audio/volume.h"

#include "framework/resource.h"

namespace zantrix {

// Reads `this->key` because the parameter has been moved from; `key` must stay declared before
// `value`.
Volume::Volume(std::string key) : key(std::move(key)), value(Resource<float>::Load(this->key, 1)) {}

void Volume::SetValue(float newValue) {
  value = newValue;
  Resource<float>::Save(key, value);
}

}  // namespace zantrix
