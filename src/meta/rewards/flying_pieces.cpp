/*
 * Animates pooled coins and stars on their way to a target, and turns coins with a flip-book.
 * Coins and stars share one flight and differ in timings, sound and pool. Each returns itself to
 * its pool as the last step of its tween, so a caller must not hold on to a piece after that.
 */
#include "meta/rewards/flying_pieces.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "meta/rewards/effect_pools.h"

namespace zantrix {
namespace {

constexpr float kScatter = 50;
constexpr Vec2 kDropMin{-30, -80};
constexpr Vec2 kDropMax{-10, -40};
constexpr float kStartAlpha = 0.3f;
constexpr float kArrivalVolume = 2;

}  // namespace

Sequence FlyingPiece::Fly(Vec3 targetPos, const Timing& timing, const AudioClip& sound) {
  RandomStream& random = Random::Cosmetic();
  Node& piece = GetNode();
  // Pieces that leave the same spot spread up to 50 to either side, then drop 40 to 80 while
  // drifting 10 to 30 to the left.
  const Vec3 start = piece.Position() + kRight * random.Range(-kScatter, kScatter);
  const Vec3 dropped = start + Vec3{random.Range(kDropMin.x, kDropMax.x), random.Range(kDropMin.y, kDropMax.y), 0};
  // A reused piece still has the full scale and alpha of its last flight, so both are reset before
  // the tweens start.
  piece.SetLocalScale(0);
  piece.SetPosition(start);
  image->SetAlpha(kStartAlpha);

  const Sequence way = Sequence()
                           .Append(tween::Move(piece, dropped, timing.drop).SetEase(Ease::InOutCubic))
                           .AppendInterval(timing.hang)
                           .Append(tween::Move(piece, targetPos, timing.dart).SetEase(Ease::InBack));
  if (sound) way.AppendCallback(this, [sound] { Service<ISound>::Impl().Play(sound, kArrivalVolume); });
  // Growing and fading start together, and the way begins at `dropStart`, while they are still
  // running.
  return Sequence()
      .Append(tween::Scale(piece, 1, timing.grow))
      .Join(tween::Fade(image, 1, timing.fade))
      .Insert(timing.dropStart, way);
}

Tween CoinEffect::DoEffect(Vec3 targetPos) {
  constexpr Timing kTiming{.grow = 0.1f, .fade = 0.2f, .dropStart = 0.05f, .drop = 0.2f, .hang = 0.2f, .dart = 0.25f};
  // The release follows the whole flight, at 0.7 s: 0.05 + 0.2 + 0.2 + 0.25.
  return Fly(targetPos, kTiming, coinAudio).AppendCallback(this, [this] { CoinEffectPool::Instance()->Release(this); });
}

Tween StarEffect::DoEffect(Vec3 targetPos) {
  constexpr Timing kTiming{.grow = 0.2f, .fade = 0.4f, .dropStart = 0.1f, .drop = 0.4f, .hang = 0.2f, .dart = 0.4f};
  return Fly(targetPos, kTiming, starAudio).AppendCallback(this, [this] { StarEffectPool::Instance()->Release(this); });
}

void CoinAmin::OnEnable() {
  // `Turn` takes a remainder by the number of sprites, so it must not start without any.
  if (sprites.empty()) return;
  currentSprite = Random::Cosmetic().Range(0, static_cast<int>(sprites.size()));
  StartRoutine(Turn());
}

Routine CoinAmin::Turn() {
  // Has no end of its own; `OnDisable` stops it.
  for (;;) {
    currentSprite = (currentSprite + 1) % static_cast<int>(sprites.size());
    image->SetSprite(sprites[currentSprite]);
    co_await Seconds(1.0f / framePerSec);
  }
}

}  // namespace zantrix
