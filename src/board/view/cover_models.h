#pragma once

#include <array>
#include <map>

#include "board/data/hex_color.h"
#include "engine/render/material.h"
#include "framework/prelude.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace zantrix {

// The looks of the covers. The cells decide when they break.

/// The layers of glass around one piece.
class GlassModel : public Component {
 public:
  int PartCount() const { return static_cast<int>(glassParts.size()); }
  void Initialize(int glassCount);
  /// Hides the first layer that shows and returns its index; -1 when none is left.
  int Break();

 private:
  std::vector<Ref<Node>> glassParts;

  FIELDS(GlassModel, (Component), glassParts)
};

/// One plank.
class WoodModel : public Component {
 public:
  void Break();

 private:
  Ref<Node> woodNormal;
  Ref<Node> woodBreak;

  FIELDS(WoodModel, (Component), woodNormal, woodBreak)
};

/// Half of a chain: a row of links that follows its patterns and then hangs straight down.
class ChainGenerator : public Component {
 public:
  struct Transform {
    Vec3 position;
    Vec3 rotation;
    FIELDS(Transform, (), position, rotation)
  };

  void Generate(int nodeCount, const SharedMaterial& material);
  Transform GetNodePatternTransform(int index) const;
  /// Flings the links away, and then clears them.
  void DoBreak() { StartRoutine(Scatter()); }
  void Clear();

 private:
  Routine Scatter();

  std::vector<Transform> patterns;
  /// The even links and the odd ones.
  Ref<Node> node1Template;
  Ref<Node> node2Template;
  /// How steeply and how fast a link is flung.
  float angleMin = 60;
  float angleMax = 80;
  float breakDuration = 0.5f;
  float forceMin = 2;
  float forceMax = 5;

  FIELDS(ChainGenerator, (Component), patterns, node1Template, node2Template, angleMin, angleMax, breakDuration,
         forceMin, forceMax)
};

/// Up to three coloured chains across a stack.
class LockChainModel : public Component {
 public:
  /// `NONE` for no chain.
  using Colors = std::array<HexColor, 3>;

  bool HasChain() const { return colors != Colors{}; }
  void Setup(const Colors& chainColors, int stackSize);
  /// From 0. A chain that is broken already stays as it is.
  void BreakColor(int chain);

 private:
  /// The two halves of each chain.
  std::array<std::array<Ref<ChainGenerator>, 2>, 3> chains;
  /// Shown while any chain remains.
  Ref<Node> centerChain;
  Material chainMaterial;

  Colors colors{};

  FIELDS(LockChainModel, (Component), chains, centerChain, chainMaterial)
};

/// Tints the interface pictures of a lock's three chains.
class LockChainColorSetter : public Component {
 public:
  /// `chain` is from 0, and `colorMap` must hold the colour.
  void SetColor(int chain, HexColor color);

 private:
  std::array<Ref<Graphic>, 3> images;
  std::map<HexColor, Color> colorMap;

  FIELDS(LockChainColorSetter, (Component), images, colorMap)
};

}  // namespace zantrix
