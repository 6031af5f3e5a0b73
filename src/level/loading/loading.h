#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/singleton.h"

namespace zantrix {

/// The overlay that covers the start of the game, every scene change and every reload of a level. The first scene
/// makes it, and it lasts for the whole run.
class Loading : public SerializedSingleton<Loading> {
 public:
  /// A transition begins, or its bar begins to fill.
  static inline Event<> OnStartLoadScene;

  /// Whether a scene change is under way or any of the overlay is on the screen.
  static bool Busy();

  /// Changes scene behind the overlay, and calls `onLoaded` in the new scene just before it is uncovered. The callback
  /// must be owned by something that outlives the old scene. A request made during a change waits for its turn.
  void LoadScene(std::string scene, Callback onLoaded = {});
  bool ChangingScene() const { return !requests.empty(); }

  // The parts of a transition, for a caller that builds its own.
  Sequence Close();
  Tween FakeProgress(float fill, float seconds, Ease ease);
  /// Fills the bar and rests a moment, as the overlay does before it uncovers a level.
  Sequence FillAndRest();
  Sequence Open();

 private:
  struct Request {
    std::string scene;
    Callback onLoaded;
  };

  void OnCreate() override;
  void OnStart() override { FakeLoad(); }
  void FakeLoad();
  Routine ServeRequests();
  Routine ChangeScene(Request request);
  void SetShown(bool shown);

  std::vector<Ref<Graphic>> images;
  /// The pattern on the backdrop, which is never more than half opaque.
  Ref<Graphic> rawImage;
  Ref<Graphic> fillImage;
  std::vector<Ref<Node>> transforms;
  std::vector<Ref<Node>> canvas;
  float durationIn = 0.3f;
  float durationOut = 1;
  float scaleFactor = 5;

  /// The change under way, then those that wait.
  std::deque<Request> requests;

  FIELDS(Loading, (Component), images, rawImage, fillImage, transforms, canvas, durationIn, durationOut, scaleFactor)
};

/// Moves on from the first scene.
class LoadHome : public Component {
  void OnCreate() override { Scenes::Load("Home"); }

  FIELDS(LoadHome, (Component))
};

}  // namespace zantrix
