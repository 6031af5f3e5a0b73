#pragma once

#include <string>

#include "engine/reflect/fields.h"

namespace zantrix {

/// A goal of a level besides its score. The class is the goal's kind, and a level has at most one of each.
struct RequirementData {
  struct Saved {
    virtual ~Saved() = default;

    /// The `Kind` of the goal that this is the progress of.
    std::string requirementType;
    FIELDS(Saved, (), requirementType)
  };

  virtual ~RequirementData() = default;

  /// The class's name in the binary form.
  std::string Kind() const;

 protected:
  RequirementData() = default;

  FIELDS(RequirementData, ())
};

/// A goal that is met by `count` events of its kind.
struct CountRequirement : RequirementData {
  struct Saved : RequirementData::Saved {
    int claimed = 0;
    FIELDS(Saved, (RequirementData::Saved), claimed)
  };

  int count = 0;

 protected:
  CountRequirement() = default;

  FIELDS(CountRequirement, (RequirementData), count)
};

/// Gems, from portals.
struct GemCountRequirement : CountRequirement {
  FIELDS(GemCountRequirement, (CountRequirement))
};

/// Cells freed of all their glass.
struct GlassTileCountRequirement : CountRequirement {
  FIELDS(GlassTileCountRequirement, (CountRequirement))
};

/// Cells freed of all their chains.
struct LockChainCountRequirement : CountRequirement {
  FIELDS(LockChainCountRequirement, (CountRequirement))
};

/// Single roofs.
struct RoofCountRequirement : CountRequirement {
  FIELDS(RoofCountRequirement, (CountRequirement))
};

/// Cells freed of all their planks.
struct WoodTileCountRequirement : CountRequirement {
  FIELDS(WoodTileCountRequirement, (CountRequirement))
};

}  // namespace zantrix
