#pragma once

#include <string>

namespace zantrix {

/// A volume factor that is read from the preferences when it is made, and saved whenever it is set.
class Volume {
 public:
  explicit Volume(std::string key);

  float Value() const { return value; }
  void SetValue(float newValue);

 private:
  std::string key;
  float value;
};

}  // namespace zantrix
