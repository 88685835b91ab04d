#pragma once
// The extras dialog: the maker's privacy and terms pages and social page,
// the list of the maker's other games, the store rating and the credits.
// Which buttons show depends on the edition.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/MenuSeams.h"

#ifndef MARIGOLD_MAKER_SITE
#define MARIGOLD_MAKER_SITE "https://www.marigold-solitaire.example"
#endif
#ifndef MARIGOLD_MAKER_SOCIAL
#define MARIGOLD_MAKER_SOCIAL "https://www.facebook.com/marigoldsolitaire.example"
#endif

namespace eng {
class GameObject;
}

namespace game {

class formExtras : public eng::Component {
 public:
  static constexpr const char* kPolicyPath = "/policy/";
  static constexpr const char* kTermsPath = "/terms/";
  // The maker's web site and social page: settings of the build.
  static inline std::string MakerSite = MARIGOLD_MAKER_SITE;
  static inline std::string MakerSocialPage = MARIGOLD_MAKER_SOCIAL;

  MenuSeams seams;
  eng::Ref<eng::GameObject> btFacebook;
  eng::Ref<eng::GameObject> btRate;
  eng::Ref<eng::GameObject> btMoreGames;
  eng::Ref<eng::GameObject> btPrivacy;
  eng::Ref<eng::GameObject> btTerms;
  // Lays out the buttons the edition shows once they are chosen (set by the dialog's builder).
  std::function<void()> Arrange;

  void Privacy();
  void Terms();
  // Hides the dialog at once, saves and rolls the credits.
  void Credits();
  void MoreGames();
  void Facebook();
  void CloseExtras();
  void RateNow();

  void Start() override;
};

}  // namespace game
