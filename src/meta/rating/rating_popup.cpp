#include "meta/rating/rating_popup.h"

namespace zantrix {

void RatingPopup::OnCreate() {
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->Get<Button>()->onClick.Subscribe(this, [this, i] { SetStar(i + 1); });
  }
  rateButton->onClick.Subscribe(this, [this] { Rate(); });
}

void RatingPopup::SetStar(int count) {
  star = count;
  for (int i = 0; i < std::ssize(stars); ++i) i < count ? stars[i]->Show() : stars[i]->Hide();
}

void RatingPopup::Rate() {
  if (ratingProvider) ratingProvider->Rate(star);
  PopUp::Hide(this);
}

}  // namespace zantrix
