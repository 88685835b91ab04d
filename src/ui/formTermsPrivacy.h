#pragma once
// The consent to the terms of use and the privacy policy that store
// editions ask for before the first menu: both pages open in the browser,
// and accepting is stored so that it is asked only once.

#include "engine/core/Component.h"

namespace eng {
class Links;
}

namespace game {

class formTermsPrivacy : public eng::Component {
 public:
  // Checks web links and hands them to the system's browser.
  eng::Links* links = nullptr;

  void Privacy();
  void Terms();
  // Stores the acceptance and closes the dialog; the preloading screen goes on.
  void Close();
};

}  // namespace game
