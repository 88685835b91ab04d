#pragma once
// The player's choices that change how cards look: the language (the court
// cards carry its marks), the face design, the back design and the marks on
// the cards that can be played now.

#include <string>

namespace game {

class CardLook {
 public:
  virtual ~CardLook() = default;
  virtual std::string Language() const = 0;
  // 1 or 2.
  virtual int FrontDesign() const = 0;
  // 1 to 3; anything else keeps the card's own back.
  virtual int BackDesign() const = 0;
  virtual bool MarkPlayable() const = 0;
};

}  // namespace game
