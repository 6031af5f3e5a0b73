#pragma once

#include <string>
#include <vector>

#include "levels/measurement.h"

namespace zantrix::levels {

/// An SVG of the win rate and the length of every level.
std::string DrawChart(const std::vector<Measurement>& levels);

}  // namespace zantrix::levels
