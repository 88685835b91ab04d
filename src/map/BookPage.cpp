/*
 * Fills a double page line by line, the left half up to its limit and then the right. AddItem
 * creates the line, hands it its entry's index and writes the page number back to the entry, the
 * profile and the map's book. Its result tells Book when to open another page.
 */
#include "map/BookPage.h"

#include <string>

#include "core/BookItem.h"
#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "map/Book.h"
#include "map/BookIngredient.h"
#include "map/Map.h"

namespace game {

BookIngredient* BookPage::LastLine() const {
  const auto& half = RightIngredients.empty() ? LeftIngredients : RightIngredients;
  return half.empty() ? nullptr : half.back().get();
}

// False means either that no line could be added or that this one filled the right half.
bool BookPage::AddItem(int itemIndex, int pageNumber) {
  Player* player = Main::main ? Main::main->player() : nullptr;
  if (!player || itemIndex < 0 || itemIndex >= static_cast<int>(player->SaveData.BookItems.size())) return false;
  PageNumber = pageNumber;
  eng::Localization& texts = engine().localization();
  const std::string ingredients = texts.GetTranslation("ingredients");
  const int chapter = player->SaveData.BookItems[static_cast<size_t>(itemIndex)].Chapter;
  const std::string chapterTitle = texts.Format("chapter", chapter);
  // Sets the default titles of the first two double pages; an entry with a chapter above 0
  // replaces the title of its own half further down.
  if (pageNumber == 2) {
    if (leftPageTile) leftPageTile->SetText(ingredients);
    if (rightPageTile) rightPageTile->SetText(chapter > 0 ? chapterTitle : std::string());
  } else if (pageNumber == 1) {
    if (leftPageTile) leftPageTile->SetText(ingredients);
    if (rightPageTile) rightPageTile->SetText(ingredients);
  }
  // Each double page carries two printed numbers: page 3 shows 5 and 6.
  if (leftPageNumber) leftPageNumber->SetText(std::to_string(2 * pageNumber - 1));
  if (rightPageNumber) rightPageNumber->SetText(std::to_string(2 * pageNumber));

  // Book lowers MaxIngredientLeft to close the left half early, which sends later lines to the
  // right.
  const bool left = static_cast<int>(LeftIngredients.size()) < MaxIngredientLeft;
  auto& lines = left ? LeftIngredients : RightIngredients;
  eng::Transform* half = left ? LeftPage.get() : RightPage.get();
  eng::GameObject* g = engine().Instantiate(BookIngredient::kPrefab, half ? half : &transform());
  auto* line = g ? g->GetComponent<BookIngredient>() : nullptr;
  if (!line) return false;
  // The size is read before the line is appended, so it is the row index: the third line sits at
  // 101 - 48 * 2 = 5.
  const float y = kFirstLineY - kLineStep * static_cast<float>(lines.size());
  eng::RectTransform::Of(*g).SetAnchoredPosition({left ? kLeftX : kRightX, y});
  // Read after the anchored position is set, so that only the depth changes.
  eng::Vec3 at = g->transform().localPosition();
  g->transform().SetLocalPosition({at.x, at.y, kLineZ});
  if (chapter > 0) {
    if (eng::Text* title = left ? leftPageTile.get() : rightPageTile.get()) title->SetText(chapterTitle);
  }
  lines.emplace_back(line);

  BookItem& item = player->SaveData.BookItems[static_cast<size_t>(itemIndex)];
  line->SetBookItem(itemIndex);
  g->SetName(item.Name);
  item.PageNumber = pageNumber;
  // Makes the page with the newest line the active one, both in the profile and in the open book.
  player->SaveData.BookActivePage = pageNumber;
  if (Map::instance && Map::instance->MapBook) Map::instance->MapBook->ActivePage = pageNumber;

  // A right half without lines shows no title, even if one was set earlier in this call.
  if (RightIngredients.empty() && rightPageTile) rightPageTile->SetText("");
  return static_cast<int>(RightIngredients.size()) < MaxIngredientRight;
}

}  // namespace game
