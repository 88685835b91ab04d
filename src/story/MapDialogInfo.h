#pragma once
// One entry of a story dialog: who speaks, what is said, and what moves
// because of it (an item to the speaker, an ingredient to the book, a story
// object the book starts asking for).

#include <string>

namespace game {

struct MapDialogInfo {
  // Text key of what is said; "" for an entry without words.
  std::string Tag;
  // Character number of the speaker (41 is Char_04a, 42 Char_04b, ...).
  int Char = 0;
  // The picture that replaces the speaker's after an item reached them; -1: none.
  int CharAfterReceiveItem = -1;
  // Item flying to the speaker during this entry; "book": the book itself.
  std::string FoundItemToChar;
  // Ingredient flying into the book when the step ends.
  std::string FoundItemToBook;
  // Story object added to the book as a thing to find when the step ends.
  std::string UnlockItem;
  int UnlockItemChapter = 1;
};

}  // namespace game
