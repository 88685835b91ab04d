#pragma once
// One entry of the ingredient book: an ingredient with a count to find, or a
// story object (Qtde -1).

#include <cstdint>
#include <string>

#include "engine/data/Records.h"

namespace game {

struct BookItem {
  int32_t Qtde = 0;
  int32_t QtdeFound = 0;
  std::string Name;
  bool NeedShowAnimation = true;
  int32_t Chapter = 1;
  // -1 not complete; 0 just completed, effect still to show; 1 shown.
  int32_t AllFound = -1;
  int32_t PageNumber = -1;
  ENG_RECORD(BookItem, Qtde, QtdeFound, Name, NeedShowAnimation, Chapter, AllFound, PageNumber);
};

}  // namespace game
