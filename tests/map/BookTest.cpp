// The ingredient book on the virtual clock: a new profile's pages and their
// write-in, a story object's place, a completed ingredient, page turns.

#include <gtest/gtest.h>

#include "core/BookItem.h"
#include "map/MapFixture.h"

namespace game::test {
namespace {

using BookTest = MapFixture;

// The cast lets the size be compared with plain int literals without a signedness mismatch.
int Lines(const std::vector<eng::Ref<BookIngredient>>& half) { return static_cast<int>(half.size()); }

// Joins the item names in line order, so one string comparison checks both content and order; an
// empty half gives an empty string.
std::string Names(const std::vector<eng::Ref<BookIngredient>>& half) {
  std::string out;
  for (const auto& line : half) out += (out.empty() ? "" : ",") + line->Item()->Name;
  return out;
}

TEST_F(BookTest, ANewProfilesBookHasTwoPagesOfIngredientsThatWriteThemselvesInOnce) {
  OpenMap();
  ASSERT_EQ(book().PageCount(), 2);
  BookPage& first = *book().Pages[0];
  BookPage& second = *book().Pages[1];
  // A half takes seven lines, so the 20 ingredients fill page 1 with 7 + 7 and leave 6 for the
  // left of page 2.
  EXPECT_EQ(Lines(first.LeftIngredients), 7);
  EXPECT_EQ(Lines(first.RightIngredients), 7);
  EXPECT_EQ(Lines(second.LeftIngredients), 6);
  EXPECT_EQ(Lines(second.RightIngredients), 0);
  EXPECT_EQ(first.LeftIngredients[0]->Item()->Name, "ingred_02");
  EXPECT_EQ(first.LeftIngredients[0]->labelQtde->text(), "0/8");
  EXPECT_EQ(first.LeftIngredients[0]->labelName->text(), "Marigold petals");
  EXPECT_EQ(first.leftPageTile->text(), "Ingredients");
  // Each page has two numbered halves, so the right half of page 2 is number 4.
  EXPECT_EQ(second.rightPageNumber->text(), "4");

  RunPastOpening();
  ASSERT_TRUE(driver.Click("btBook"));
  driver.Run(0.1);
  // ActivePage counts from 1, while the Pages list is indexed from 0.
  EXPECT_EQ(book().ActivePage, 1);
  // The name is hidden at 0 visible characters until it is written in; -1 afterwards means no
  // limit.
  EXPECT_EQ(first.LeftIngredients[3]->labelName->maxVisibleCharacters(), 0);
  driver.Run(BookIngredient::kCountDelay + BookIngredient::kCountSeconds + 0.2);
  EXPECT_EQ(first.LeftIngredients[3]->labelName->maxVisibleCharacters(), -1);
  // One sound for each of the 14 lines on the page that is showing.
  EXPECT_EQ(SoundCount("sfx_writing"), 14);
  int pending = 0;
  // The mark is cleared on all entries, including the six on page 2 that haven't been shown yet.
  // That is why turning the page later shows them complete and adds no writing sound.
  for (const BookItem& item : profile().BookItems) pending += item.NeedShowAnimation;
  EXPECT_EQ(pending, 0);
  // At level 1 nothing glows.
  for (const auto& line : first.LeftIngredients) {
    EXPECT_FLOAT_EQ(line->Glow->alpha(), 0);
    EXPECT_FALSE(line->GlowEye->activeSelf());
  }

  ASSERT_TRUE(driver.Click("btRight"));
  driver.Run(2);
  EXPECT_EQ(book().ActivePage, 2);
  EXPECT_EQ(second.LeftIngredients[0]->labelName->maxVisibleCharacters(), -1);
  EXPECT_EQ(SoundCount("sfx_writing"), 14);
}

TEST_F(BookTest, TheFirstStoryObjectGoesOnTheRightHalfOfPage2UnderItsChapter) {
  OpenMap();
  BookItem& item = profile().BookItems.emplace_back();
  item.Name = "object_01";
  // An entry with -1 has no amount to collect, so its count label is switched off.
  item.Qtde = -1;
  item.Chapter = 1;
  book().UpdateBook();
  ASSERT_EQ(book().PageCount(), 2);
  BookPage& second = *book().Pages[1];
  EXPECT_EQ(Names(second.RightIngredients), "object_01");
  EXPECT_EQ(second.rightPageTile->text(), "Chapter 1");
  EXPECT_EQ(second.leftPageTile->text(), "Ingredients");
  EXPECT_FALSE(second.RightIngredients[0]->labelQtde->gameObject().activeSelf());
  EXPECT_TRUE(book().NeedShowBookAnimation);
  // UpdateBook writes the chosen page back into the profile entry, counted from 1.
  EXPECT_EQ(profile().BookItems.back().PageNumber, 2);
}

TEST_F(BookTest, ChaptersKeepToTheirPagesAsTheStoryAddsObjectsAndWhenTheBookIsBuiltAgain) {
  OpenMap();
  // The book is updated after every single object, as it would be during the story, so each is
  // placed next to those already there.
  auto add = [this](const char* name, int chapter) {
    BookItem& item = profile().BookItems.emplace_back();
    item.Name = name;
    item.Qtde = -1;
    item.Chapter = chapter;
    book().UpdateBook();
  };
  for (const char* name : {"object_01", "object_02", "object_03"}) add(name, 1);
  for (const char* name : {"object_04", "object_05", "object_06"}) add(name, 2);
  for (const char* name : {"object_07", "object_08", "object_09"}) add(name, 3);
  add("object_10", 4);
  // A new chapter opens a new half even when the last one has room: chapter 1 takes the right of
  // page 2, chapters 2 and 3 the two halves of page 3, and chapter 4 the left of page 4.
  ASSERT_EQ(book().PageCount(), 4);
  EXPECT_EQ(Names(book().Pages[1]->RightIngredients), "object_01,object_02,object_03");
  EXPECT_EQ(Names(book().Pages[2]->LeftIngredients), "object_04,object_05,object_06");
  EXPECT_EQ(Names(book().Pages[2]->RightIngredients), "object_07,object_08,object_09");
  EXPECT_EQ(book().Pages[2]->rightPageTile->text(), "Chapter 3");
  EXPECT_EQ(Names(book().Pages[3]->LeftIngredients), "object_10");

  // Loading the map again must lead to the same layout from the saved entries as the step-by-step
  // additions did.
  ASSERT_TRUE(driver.Load("map"));
  driver.RunFrames(1);
  ASSERT_EQ(book().PageCount(), 4);
  EXPECT_EQ(Names(book().Pages[2]->RightIngredients), "object_07,object_08,object_09");
  EXPECT_EQ(Names(book().Pages[3]->LeftIngredients), "object_10");
}

TEST_F(BookTest, AFullRightHalfSendsTheNextObjectOfItsChapterToANewPage) {
  // These seven are in the profile when the book is built, so they are placed without a call to
  // UpdateBook.
  OpenMap([](PlayerSaveData& p) {
    for (int i = 1; i <= 7; ++i) {
      BookItem& item = p.BookItems.emplace_back();
      item.Name = "object_" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      item.Qtde = -1;
      item.Chapter = 2;
    }
  });
  ASSERT_EQ(book().PageCount(), 2);
  EXPECT_EQ(Lines(book().Pages[1]->RightIngredients), 7);
  BookItem& item = profile().BookItems.emplace_back();
  item.Name = "object_08";
  item.Qtde = -1;
  item.Chapter = 2;
  book().UpdateBook();
  // The eighth object can't use the ingredients' half of page 2, although that has a line free, so
  // it starts page 3.
  ASSERT_EQ(book().PageCount(), 3);
  EXPECT_EQ(Lines(book().Pages[1]->RightIngredients), 7);
  EXPECT_EQ(Names(book().Pages[2]->LeftIngredients), "object_08");
  EXPECT_EQ(profile().BookItems.back().PageNumber, 3);
}

TEST_F(BookTest, TheEighthMarigoldPetalUnderlinesItsLineAndTheCompletedSoundFollows1Point8SecondsLater) {
  OpenMap([](PlayerSaveData& p) {
    ReachLevel(p, 6);
    // One short of the 8 needed, so a single find completes the entry.
    p.BookItems[0].QtdeFound = 7;
  });
  RunPastOpening();
  // The petal reaches the book while it is closed; opening it shows its page.
  book().FoundItem("ingred_02");
  ASSERT_TRUE(driver.Click("btBook"));
  BookIngredient& line = *book().Pages[0]->LeftIngredients[0];
  driver.RunFrames(2);
  EXPECT_EQ(book().ActivePage, 1);
  // Taken once the page is showing, since the delay to the sound is measured from there and not
  // from the find.
  const double found = recorder().Time();
  EXPECT_EQ(line.labelQtde->text(), "<u>8/8</u>");
  EXPECT_EQ(line.labelName->text(), "<u>Marigold petals</u>");
  EXPECT_EQ(profile().BookItems[0].AllFound, 1);
  EXPECT_FALSE(StartedAt("sfx_book_completed"));
  // Game speed does not stretch it.
  driver.engine().time().timeScale = 0.5f;
  driver.Run(2);
  ASSERT_TRUE(StartedAt("sfx_book_completed"));
  // At half speed a delay counted in scaled time would stretch from 1.8 to 3.6 seconds and fail
  // this check.
  EXPECT_NEAR(*StartedAt("sfx_book_completed") - found, BookIngredient::kCompletedSoundDelay, 0.05);
  EXPECT_EQ(line.labelQtde->text(), "<u>8/8</u>");
  // Past level 1 the recounted line glows.
  EXPECT_TRUE(line.GlowEye->activeSelf());
}

TEST_F(BookTest, AFindForANameWithoutAnEntryChangesNothing) {
  OpenMap();
  // A copy, so that later changes to the profile can't alter what it is compared with.
  const std::vector<BookItem> before = profile().BookItems;
  // Cleared first, so that a true value afterwards could only come from FoundItem.
  book().NeedShowBookAnimation = false;
  book().FoundItem("object_99");
  EXPECT_FALSE(book().NeedShowBookAnimation);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(profile().BookItems[i].QtdeFound, before[i].QtdeFound);
}

TEST_F(BookTest, PageTurnsStopAtTheFirstAndLastPages) {
  OpenMap();
  RunPastOpening();
  ASSERT_TRUE(driver.Click("btBook"));
  driver.Run(1.5);
  EXPECT_FALSE(book().btLeft->activeSelf());
  // Called directly because the button is hidden: the method has to hold the limit itself.
  book().PageMinus1();
  EXPECT_EQ(book().ActivePage, 1);
  book().PagePlus1();
  EXPECT_EQ(book().ActivePage, 2);
  EXPECT_FALSE(book().btRight->activeSelf());
  EXPECT_TRUE(book().btLeft->activeSelf());
  // Page 2 is the last of a new profile's two pages, so this call must change neither the active
  // page nor the number kept in the profile.
  book().PagePlus1();
  EXPECT_EQ(book().ActivePage, 2);
  EXPECT_EQ(profile().BookActivePage, 2);
  EXPECT_FALSE(book().Pages[0]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
