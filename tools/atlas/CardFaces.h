#pragma once

#include <string>
#include <vector>

namespace atlas {

// One playing-card face: rank "A", "2".."10", "J", "Q", "K"; suit 'C', 'D', 'H', 'S';
// language mark "", "DE", "FR" or "NL" (court cards only).
struct CardId {
  std::string rank;
  char suit = 'S';
  std::string mark;

  // The sprite name the game asks for: rank + "_" + suit [+ "_" + mark], e.g. "J_C_DE".
  std::string Name() const;
  bool IsCourt() const { return rank == "J" || rank == "Q" || rank == "K"; }
  // The letter printed in the corners: the rank, or the court letter of the language mark.
  std::string IndexLabel() const;
};

// Every face of a deck: 52 plain cards, then the language-marked court cards the game
// looks up (German marks only Jack and Queen; its King is the plain one).
std::vector<CardId> DeckCards();

// The two face designs: "classic" two-colour, and "bold" with jumbo indices and four suit colours.
enum class CardDesign { Classic, Bold };
CardDesign ParseCardDesign(const std::string& name);

// Complete SVG documents of card-sized pictures, w x h world units.
std::string CardFaceSvg(CardDesign design, const CardId& card, double w, double h);
std::string JokerSvg(double w, double h);
std::string BlankCardSvg(double w, double h);
std::string CardBackSvg(int design, double w, double h);

// A suit symbol path in a 100 x 100 box (for other pictures that show suits).
std::string SuitPath(char suit);

}  // namespace atlas
