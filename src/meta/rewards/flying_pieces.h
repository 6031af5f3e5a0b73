#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "framework/audio/sound.h"
#include "framework/prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace zantrix {

/// A pooled piece that appears, drops a little, hangs, and darts to its target.
class FlyingPiece : public Component {
 protected:
  /// The seconds of each part of a flight.
  struct Timing {
    float grow;
    float fade;
    float dropStart;
    float drop;
    float hang;
    float dart;
  };

  /// Takes the starting pose at once. The sound is for the arrival.
  Sequence Fly(Vec3 targetPos, const Timing& timing, const AudioClip& sound);

 private:
  Ref<Image> image;

  FIELDS(FlyingPiece, (Component), image)
};

/// One flying coin.
class CoinEffect : public FlyingPiece {
 public:
  /// Ends back in its pool.
  Tween DoEffect(Vec3 targetPos);

 private:
  AudioClip coinAudio;

  FIELDS(CoinEffect, (FlyingPiece), coinAudio)
};

/// One flying star.
class StarEffect : public FlyingPiece {
 public:
  /// Ends back in its pool.
  Tween DoEffect(Vec3 targetPos);

 private:
  AudioClip starAudio;

  FIELDS(StarEffect, (FlyingPiece), starAudio)
};

/// A flip-book that makes a coin turn, from a random frame.
class CoinAmin : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { StopRoutines(); }
  Routine Turn();

  Ref<Image> image;
  int framePerSec = 30;
  std::vector<Sprite> sprites;

  int currentSprite = 0;

  FIELDS(CoinAmin, (Component), image, framePerSec, sprites)
};

}  // namespace zantrix
