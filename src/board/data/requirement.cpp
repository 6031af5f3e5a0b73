/*
 * Names a goal by its most derived class, through the reflection layer.
 */
#include "board/data/requirement.h"

#include "engine/reflect/binary.h"

namespace zantrix {

std::string RequirementData::Kind() const { return engine::BinaryTypeName(typeid(*this)); }

}  // namespace zantrix
