/*
 * Lays the profile's entries out on double pages and keeps track of which page is open.
 * CreatePages and UpdateBook decide where a page or half ends, while BookPage::AddItem places the
 * line and records its page in the entry. ActivePage is the shared state: page turns, finds and
 * new lines change it, and ControlPages derives the neighbouring pages, the arrows and the visible
 * page from it and copies it to the profile.
 */
#include "map/Book.h"

#include "core/BookItem.h"
#include "core/Main.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "map/BookIngredient.h"
#include "map/BookPage.h"
#include "map/Map.h"

namespace game {
namespace {

PlayerSaveData* Profile() {
  Player* player = Main::main ? Main::main->player() : nullptr;
  return player ? &player->SaveData : nullptr;
}

// A missing line or entry counts as chapter 0.
int ChapterOf(const BookIngredient* line) {
  const BookItem* item = line ? line->Item() : nullptr;
  return item ? item->Chapter : 0;
}

}  // namespace

// Returns nullptr when the prefab or its BookPage component is not available, so callers check
// before adding lines.
BookPage* Book::NewPage() {
  eng::GameObject* g = engine().Instantiate(BookPage::kPrefab, &transform());
  auto* page = g ? g->GetComponent<BookPage>() : nullptr;
  if (!page) return nullptr;
  Pages.emplace_back(page);
  // Read after the append, so the first page gets number 1; its depth below is 10 * 1 - 200 =
  // -190.
  page->PageNumber = PageCount();
  const eng::Vec3 at = g->transform().localPosition();
  g->transform().SetLocalPosition({at.x, at.y, kPageDepthStep * static_cast<float>(Pages.size()) + kPageDepthBase});
  g->SetName("Page" + std::to_string(Pages.size()));
  return page;
}

// Walks the entries in list order, with `a` as the number of the double page being filled. A
// change of chapter always begins a new half or a new page.
void Book::CreatePages() {
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  BookPage* page = NewPage();
  int a = 1;
  const std::vector<BookItem>& items = profile->BookItems;
  for (size_t i = 0; i < items.size() && page; ++i) {
    if (i > 0 && items[i - 1].Chapter != items[i].Chapter) {
      if (static_cast<int>(page->LeftIngredients.size()) < page->MaxIngredientLeft) {
        // Closes the left half early: with 4 lines on it the limit drops from 7 to 4, so AddItem
        // puts the new chapter's first line on the right.
        page->MaxIngredientLeft = static_cast<int>(page->LeftIngredients.size());
      } else {
        page = NewPage();
        ++a;
        if (!page) break;
      }
    }
    // False once the right half is full, so the next page is opened before it is known whether
    // another entry follows.
    if (!page->AddItem(static_cast<int>(i), a)) {
      page = NewPage();
      ++a;
    }
  }

  // AddItem moved BookActivePage along with every line, so at this point it names the page of the
  // last line laid out.
  ActivePage = profile->BookActivePage;
  NeedShowBookAnimation = false;
  // Only the first entry waiting for its animation counts. Its flag stays set here, because the
  // line itself clears it when it plays. The book turns to that page from level 2 on.
  for (const BookItem& item : items) {
    if (!item.NeedShowAnimation) continue;
    NeedShowBookAnimation = true;
    if (profile->ActiveLevel >= 2) {
      ActivePage = item.PageNumber;
      profile->BookActivePage = item.PageNumber;
    }
    break;
  }
  if (NeedShowBookAnimation) engine().audio().Play("sfx_glow");

  // Drops the page opened ahead when the last entry filled its predecessor, before ControlPages
  // could offer an arrow to it.
  if (!Pages.empty() && Pages.back() && Pages.back()->LeftIngredients.empty()) {
    engine().Destroy(&Pages.back()->gameObject());
    Pages.pop_back();
  }
  ControlPages();
}

void Book::ControlPages() {
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  Map* map = Map::instance;
  // On level 1 an active BookEye holds the book on its first page.
  if (profile->ActiveLevel == 1 && map && map->BookEye && map->BookEye->activeSelf()) ActivePage = 1;
  profile->BookActivePage = ActivePage;
  // Page numbers start at 1 and the vector at 0. A number outside the book gives nullptr, which
  // hides the arrow at either end.
  auto at = [this](int number) -> BookPage* {
    return number >= 1 && number <= PageCount() ? Pages[static_cast<size_t>(number - 1)].get() : nullptr;
  };
  CurrentPage = at(ActivePage);
  PriorPage = at(ActivePage - 1);
  NextPage = at(ActivePage + 1);
  if (btLeft) btLeft->SetActive(PriorPage.get() != nullptr);
  if (btRight) btRight->SetActive(NextPage.get() != nullptr);
  for (const auto& page : Pages)
    if (page) page->gameObject().SetActive(page.get() == CurrentPage.get());
}

void Book::PageMinus1() {
  if (ActivePage > 1) --ActivePage;
  ControlPages();
}

void Book::PagePlus1() {
  if (ActivePage < PageCount()) ++ActivePage;
  ControlPages();
}

// Expects the new entry to be at the back of BookItems already. It picks the page and half first,
// then lets AddItem place the line.
void Book::UpdateBook() {
  engine().audio().Play("sfx_glow");
  PlayerSaveData* profile = Profile();
  if (!profile || profile->BookItems.empty() || Pages.empty() || !Pages.back()) return;
  const int newest = static_cast<int>(profile->BookItems.size()) - 1;
  const int chapter = profile->BookItems.back().Chapter;
  BookPage* page = Pages.back().get();

  const BookIngredient* lastLeft = page->LeftIngredients.empty() ? nullptr : page->LeftIngredients.back().get();
  if (!lastLeft || ChapterOf(lastLeft) == chapter) {
    const BookIngredient* last = page->LastLine();
    if (static_cast<int>(page->RightIngredients.size()) > page->MaxIngredientRight ||
        (last && ChapterOf(last) != chapter))
      page = NewPage();
  } else if (static_cast<int>(page->LeftIngredients.size()) < page->MaxIngredientLeft) {
    page->MaxIngredientLeft = static_cast<int>(page->LeftIngredients.size());
  }
  if (!page) return;
  // A sole entry is compared with itself, so it never looks like a change of chapter.
  const int previous = newest > 0 ? profile->BookItems[static_cast<size_t>(newest - 1)].Chapter : chapter;
  // The right half already has lines, so a new chapter needs a fresh double page; chapter 1 is
  // exempt.
  if (chapter != 1 && chapter != previous && !page->RightIngredients.empty()) {
    page = NewPage();
    if (!page) return;
  }
  // A page with both halves full takes no more lines: they would run off its foot.
  if (static_cast<int>(page->LeftIngredients.size()) >= page->MaxIngredientLeft &&
      static_cast<int>(page->RightIngredients.size()) >= page->MaxIngredientRight) {
    page = NewPage();
    if (!page) return;
  }
  page->AddItem(newest, page->PageNumber);
  NeedShowBookAnimation = true;
}

// Updates the first entry with this name and leaves flags for its line to act on: AllFound 0 asks
// for the completion sound and underline, NeedShowAnimation for the rewritten count. With 7 of 8
// found, the next find sets both.
void Book::FoundItem(const std::string& name) {
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  for (BookItem& item : profile->BookItems) {
    if (item.Name != name) continue;
    ++item.QtdeFound;
    NeedShowBookAnimation = true;
    if (item.QtdeFound >= item.Qtde) item.AllFound = 0;
    item.NeedShowAnimation = true;
    ActivePage = item.PageNumber;
    profile->BookActivePage = item.PageNumber;
    return;
  }
}

void Book::OnEnable() {
  PlayerSaveData* profile = Profile();
  // Without pages there is nothing to show, and the profile's page number is left untouched.
  if (!profile || Pages.empty()) return;
  ActivePage = profile->BookActivePage;
  NeedShowBookAnimation = false;
  ControlPages();
}

void Book::OnDisable() {
  if (Main::main) Main::main->Save();
}

}  // namespace game
