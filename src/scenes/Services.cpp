#include "scenes/Services.h"

#include "core/LevelAchievements.h"
#include "core/RewardedAds.h"
#include "core/RootAchievements.h"
#include "core/RootAds.h"
#include "core/RootKeys.h"
#include "map/StoryScript.h"
#include "play/FoundItemDisplay.h"
#include "play/RatePrompt.h"
#include "table/CardLook.h"
#include "table/EditorSelection.h"
#include "table/HintDialog.h"
#include "table/InputBlock.h"
#include "table/TableAchievements.h"
#include "table/TableBoosters.h"
#include "table/TablePlayer.h"
#include "ui/AchievementPanel.h"
#include "ui/MoreGames.h"
#include "ui/PictureFiles.h"
#include "ui/StoreRating.h"

namespace game {
namespace {

template <class Interface>
Services::Seam Entry(const char* name, Interface* seam) {
  // The type recorded is the interface, not the object behind it. The cast looks across to
  // NotBuilt and gives null both for a real implementation and for a null seam, so the set flag is
  // needed to tell those two apart.
  return {name, std::type_index(typeid(Interface)), seam != nullptr, dynamic_cast<const eng::NotBuilt*>(seam)};
}

}  // namespace

std::vector<Services::Seam> Services::Seams() const {
  return {
      Entry("root.keys", root.keys),
      Entry("root.achievements", root.achievements),
      Entry("root.ads", root.ads),
      Entry("table.player", table.player),
      Entry("table.look", table.look),
      Entry("table.block", table.block),
      Entry("table.achievements", table.achievements),
      Entry("table.boosters", table.boosters),
      Entry("table.hint", table.hint),
      Entry("table.editor", table.editor),
      Entry("play.achievements", play.achievements),
      Entry("play.rate", play.rate),
      Entry("play.ads", play.ads),
      Entry("play.foundItems", play.foundItems),
      Entry("play.player", play.player),
      Entry("play.block", play.block),
      Entry("menu.achievements", menu.achievements),
      Entry("menu.moreGames", menu.moreGames),
      Entry("menu.rating", menu.rating),
      Entry("menu.pictures", menu.pictures),
      Entry("menu.keyboard", menu.keyboard),
      Entry("map.story", map.story),
      Entry("map.ads", map.ads),
      Entry("map.achievements", map.achievements),
  };
}

}  // namespace game
