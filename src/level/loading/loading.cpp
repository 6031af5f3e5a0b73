/*
 * Runs the overlay's transitions: cover the screen, fill the bar, change scene, uncover.
 * `LoadScene` queues requests and a single routine serves them, while `FakeLoad` plays the filling
 * and uncovering alone at the start. The tweens are tied to the overlay itself, which lets `Close`
 * finish off an earlier uncovering.
 */
#include "level/loading/loading.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"

namespace zantrix {
namespace {

constexpr float kCoveringScale = 10;
constexpr float kFillSeconds = 0.4f;
constexpr float kFillWhileLoading = 0.9f;
constexpr float kRestBeforeOpening = 0.15f;
constexpr float kRestAfterLoading = 0.45f;
const Color kOpaque{1, 1, 1, 1};
const Color kHalfOpaque{1, 1, 1, 0.5f};
const Color kGone{0, 0, 0, 0};

/// The scale up to which a part may zoom about its centre and still lie inside the screen, so that the logo never runs
/// past the window's edges over the screen it covers or uncovers. A part without a size zooms as asked.
float WithinScreen(const Node& part, float scale) {
  const Vec2 half = part.Size() * 0.5f;
  if (scale <= 1 || half.x <= 0 || half.y <= 0) return scale;
  const Vec2 centre = part.WorldRect().Center();
  // A part of 200 by 100 centred on a screen of 1000 by 600 has room for 5 times its width and 6
  // times its height, so a requested 10 becomes 5. A part already past an edge keeps scale 1.
  const Vec2 room = glm::min(centre, Screen::Size() - centre) / half;
  return std::max(1.0f, std::min({scale, room.x, room.y}));
}

}  // namespace

bool Loading::Busy() {
  const Ref<Loading> overlay = Instance();
  if (!overlay) return false;
  return overlay->ChangingScene() ||
         std::ranges::any_of(overlay->canvas, [](const Ref<Node>& node) { return node->ActiveSelf(); });
}

void Loading::OnCreate() {
  SerializedSingleton::OnCreate();
  // A second overlay removes itself here, before it can be made persistent.
  if (Instance() != this) return GetNode().DestroyNow();
  GetNode().MakePersistent();
}

void Loading::FakeLoad() {
  fillImage->SetFillAmount(0);
  Sequence(this).Append(FillAndRest()).Append(Open());
}

Sequence Loading::Close() {
  // Left running, an earlier uncovering would switch the overlay off in the middle of this transition.
  tween::Complete(this);
  fillImage->SetFillAmount(0);
  const Sequence sequence(this);
  sequence.AppendCallback(this, [this] {
    SetShown(true);
    for (const Ref<Node>& part : transforms) part->SetLocalScale(WithinScreen(*part, kCoveringScale));
  });
  sequence.Append(tween::Tint(rawImage, kHalfOpaque, durationIn));
  for (const Ref<Graphic>& image : images) sequence.Join(tween::Tint(image, kOpaque, durationIn));
  for (const Ref<Node>& part : transforms) sequence.Join(tween::Scale(part, 1, durationIn));
  return sequence;
}

Tween Loading::FakeProgress(float fill, float seconds, Ease ease) {
  // Raised when the tween is built, not when it starts to play.
  OnStartLoadScene.Raise();
  return tween::Fill(fillImage, fill, seconds).SetEase(ease);
}

Sequence Loading::FillAndRest() {
  return Sequence(this).Append(FakeProgress(1, kFillSeconds, Ease::InQuad)).AppendInterval(kRestBeforeOpening);
}

Sequence Loading::Open() {
  const Sequence sequence(this);
  // Needed when no `Close` came before, as in `FakeLoad`.
  sequence.AppendCallback(this, [this] { SetShown(true); });
  sequence.Append(tween::Tint(rawImage, kGone, durationOut));
  for (const Ref<Graphic>& image : images) sequence.Join(tween::Tint(image, kGone, durationOut));
  for (const Ref<Node>& part : transforms)
    sequence.Join(tween::Scale(part, WithinScreen(*part, scaleFactor), durationOut).From(1));
  return sequence.AppendCallback(this, [this] { SetShown(false); });
}

void Loading::LoadScene(std::string scene, Callback onLoaded) {
  requests.push_back({std::move(scene), std::move(onLoaded)});
  // A longer queue means that the routine is already running and will reach this request.
  if (requests.size() == 1) StartRoutine(ServeRequests());
}

Routine Loading::ServeRequests() {
  OnStartLoadScene.Raise();
  co_await Close();
  // A request leaves the queue only after its change is done, so one made from `onLoaded` joins
  // this loop and is served under the same cover.
  for (; !requests.empty(); requests.pop_front()) co_await ChangeScene(requests.front());
  // Not awaited: the queue is empty by now, so a new request during the uncovering starts a fresh
  // routine.
  Open();
}

Routine Loading::ChangeScene(Request request) {
  fillImage->SetFillAmount(0);
  const SceneLoad load = Scenes::LoadAsync(request.scene);
  // The bar stops at 0.9 until the scene is really loaded. A quick load still takes 0.4 seconds of
  // filling and 0.45 of rest.
  co_await FakeProgress(kFillWhileLoading, kFillSeconds, Ease::InQuad);
  co_await Until([load] { return load.Done(); });
  fillImage->SetFillAmount(1);
  co_await Seconds(kRestAfterLoading);
  request.onLoaded();
}

void Loading::SetShown(bool shown) {
  for (const Ref<Node>& node : canvas) node->SetActive(shown);
}

}  // namespace zantrix
