#include "level/score/ui_score.h"

#include "board/level_manager.h"
#include "board/view/game_settings.h"
#include "level/score/hex_shape_effect.h"
#include "level/score/target_bar.h"
#include "level/start/start_level_event.h"
#include "meta/rewards/effect_pools.h"

namespace zantrix {
namespace {

// The parts of a clear after which the hexagon appears, and then leaves.
constexpr float kAppearAfter = 0.85f;
constexpr float kLeaveAfter = 0.12f;
/// How many pieces above what is left of the stack it appears.
constexpr int kHoverSlots = 2;

// Seconds for each point that the bar counts.
constexpr float kCountSpeed = 0.05f;
constexpr float kRestoreSpeed = 0.01f;
constexpr float kBlinkSeconds = 2.5f;

}  // namespace

void UIScore::OnCreate() {
  MonoSubscriber::OnCreate();
  // This comes before any cell's subscription, so a cell that waits for a score sees the clear in it.
  TileEntity::OnCompleteEat.Subscribe(this, std::bind_front(&UIScore::OnUpdateScore, this));
  StartLevelEvent::OnCompleteEvents.Subscribe(this, [this] { UpdateCacheScoreUI(); });
}

bool UIScore::OnSignal(const LevelSignal& signal) {
  targetBar->SetTargetScore(LevelManager::Instance()->TotalHexRequired());
  targetBar->AddScore(signal.score);
  // A restored level that was full already says nothing.
  full = targetBar->RemainScore() <= 0;
  return true;
}

void UIScore::OnUpdateScore(TileEntity& tile, HexColor color, int startStackIndex, int amount, float timeEat) {
  targetBar->AddScore(amount);

  const Ref<HexShapeEffect> shape = HexaShapePool::Instance()->Get();
  shape->GetNode().SetActive(false);
  shape->SetupShape(tile, startStackIndex + kHoverSlots, DisplayColorOf(color));
  Sequence()
      .AppendInterval(kAppearAfter * timeEat)
      .AppendCallback(shape, [shape] { shape->GetNode().SetActive(true); })
      .AppendInterval(kLeaveAfter * timeEat)
      .Append(shape->DoEffect(VFXHelper::WorldPointOf(*targetEffect)))
      .OnComplete(this, [this, shape] {
        HexaShapePool::Instance()->Release(shape);
        landAudio.Play();
        if (!full && targetBar->RemainScore() <= 0) {
          full = true;
          fullAudio.Play();
        }
        StartRoutine(Blink());
        targetBar->UpdateScoreUI(kCountSpeed);
      });
}

void UIScore::UpdateCacheScoreUI() {
  StartRoutine(Blink());
  targetBar->UpdateScoreUI(kRestoreSpeed);
}

Routine UIScore::Blink() {
  const auto pool = BlinkEffectPool::Instance();
  const auto blink = pool->Get(targetEffect);
  blink->GetNode().SetPosition(targetEffect->Position());
  co_await Seconds(kBlinkSeconds);
  pool->Release(blink);
}

}  // namespace zantrix
