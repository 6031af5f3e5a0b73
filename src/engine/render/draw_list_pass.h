#pragma once

#include <memory>

namespace engine {

class DrawList;

/// Draws lists with GL. It lives no longer than the context, of which it holds the atlas textures.
class DrawListPass {
 public:
  enum class Depth { Ignore, Test };

  DrawListPass();
  ~DrawListPass();

  /// Once a frame, before any list is filled.
  void BeginFrame();
  /// Blends the list into the bound target, whose viewport is the list's whole target. It writes no depth, and leaves
  /// blending, depth testing and culling off. Returns the number of draw calls.
  int Draw(const DrawList& list, Depth depth);

 private:
  struct Resources;
  std::unique_ptr<Resources> resources;
};

}  // namespace engine
