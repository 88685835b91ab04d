#pragma once
// The ads SDK of the desktop edition, which carries no ad network: it never
// initialises, so no video is ever ready and none is offered.

#include "services/AdsSdk.h"

namespace game {

class DesktopAdsSdk final : public AdsSdk {
 public:
  void Initialize(const std::string& gameId, bool testMode, AdsListener& listener) override;
  void Load(const std::string& placement, AdsListener& listener) override;
  void Show(const std::string& placement, AdsListener& listener) override;
};

}  // namespace game
