#pragma once
// The card language and designs from the root's save record; with no root,
// the choices of a fresh record (no language marks, the first designs).

#include <string>

#include "core/SaveData.h"
#include "table/CardLook.h"

namespace game {

class SavedCardLook : public CardLook {
 public:
  std::string Language() const override { return Record().GameLanguage; }
  int FrontDesign() const override { return Record().CardFront; }
  int BackDesign() const override { return Record().CardDeck; }
  bool MarkPlayable() const override { return Record().MarkPlayable; }

 private:
  const SaveData& Record() const;
  SaveData fresh_;
};

}  // namespace game
