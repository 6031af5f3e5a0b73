/*
 * Keeps a star count that a tap on a star sets and the rate button sends off. Each change redraws
 * the whole row, so the filled stars form one run from the left.
 */
#include "meta/rating/rating_popup.h"

#include "framework/service.h"

namespace zantrix {

std::unique_ptr<IRatingProvider> IRatingProvider::MakeDefault() { return std::make_unique<DummyRatingProvider>(); }

void RatingPopup::OnCreate() {
  for (int i = 0; i < std::ssize(stars); ++i) {
    // `i` is captured by value, so each button keeps its own count: the first star sets 1.
    stars[i]->Get<Button>()->onClick.Subscribe(this, [this, i] { SetStar(i + 1); });
  }
  rateButton->onClick.Subscribe(this, [this] { Rate(); });
}

void RatingPopup::SetStar(int count) {
  star = count;
  for (int i = 0; i < std::ssize(stars); ++i) i < count ? stars[i]->Show() : stars[i]->Hide();
}

void RatingPopup::Rate() {
  IRatingProvider& provider = ratingProvider ? *ratingProvider : Service<IRatingProvider>::Impl();
  provider.Rate(star);
  PopUp::Hide(this);
}

}  // namespace zantrix
