/*
 * Builds playing-card pictures as SVG text. CardFaceSvg picks one of two layouts, and both take
 * the same path: StyleFor turns design and suit into colours and a font, CardBase paints the card
 * stock, RankText and Pip form the corner index, and the middle gets a court panel, one large ace
 * pip or a PipLayout pattern. Suit shapes carry no colour, so they are wrapped in a group that
 * sets the fill. Positions are mostly fixed offsets in card units, so w and h must leave room for
 * them. Nothing is kept between calls.
 */
#include "CardFaces.h"

#include <stdexcept>
#include <utility>

#include "CourtFigures.h"
#include "Svg.h"

namespace atlas {

using svg::Num;

// CourtPanel also builds its clip path id from this name, so the result must stay usable inside an
// SVG id and a url(#...) reference.
std::string CardId::Name() const {
  std::string n = rank + "_" + std::string(1, suit);
  if (!mark.empty()) n += "_" + mark;
  return n;
}

// Number cards and aces ignore the mark and print their rank, while a court card with an unknown
// mark throws.
std::string CardId::IndexLabel() const {
  if (!IsCourt() || mark.empty()) return rank;
  const int i = rank == "J" ? 0 : rank == "Q" ? 1 : 2;
  // The three tables share the order Jack, Queen, King given by i: a French Queen has i = 1 and
  // prints "D", a Dutch King has i = 2 and prints "H".
  static const char* de[] = {"B", "D", "K"};
  static const char* fr[] = {"V", "D", "R"};
  static const char* nl[] = {"B", "V", "H"};
  if (mark == "DE") return de[i];
  if (mark == "FR") return fr[i];
  if (mark == "NL") return nl[i];
  throw std::runtime_error("unknown language mark '" + mark + "'");
}

// Plain cards come rank by rank with the four suits inside each: A_C, A_D, A_H, A_S, 2_C and so
// on. The marks then add 8 German, 12 French and 12 Dutch cards, which makes 84 in all.
std::vector<CardId> DeckCards() {
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char suits[] = {'C', 'D', 'H', 'S'};
  std::vector<CardId> cards;
  for (const char* r : ranks) {
    for (char s : suits) cards.push_back({r, s, ""});
  }
  for (const char* mark : {"DE", "FR", "NL"}) {
    for (const char* r : {"J", "Q", "K"}) {
      // Both sides are C strings, so one is wrapped in std::string to compare characters instead
      // of pointers.
      if (std::string(mark) == "DE" && std::string(r) == "K") continue;
      for (char s : suits) cards.push_back({r, s, mark});
    }
  }
  return cards;
}

// The match is exact and case-sensitive; any other name throws instead of falling back to a
// default design.
CardDesign ParseCardDesign(const std::string& name) {
  if (name == "classic") return CardDesign::Classic;
  if (name == "bold") return CardDesign::Bold;
  throw std::runtime_error("unknown card design '" + name + "' (classic or bold)");
}

// The elements have no fill attribute and inherit it from the enclosing group; without one, SVG
// paints them black. The club is made of overlapping pieces, so a see-through fill would show the
// overlaps.
std::string SuitPath(char suit) {
  switch (suit) {
    case 'H':
      return "<path d=\"M50,93 C45,86 7,63 4,38 C1.5,19 14,6 28.5,6 C39,6 46,12.5 50,21 C54,12.5 61,6 71.5,6 "
             "C86,6 98.5,19 96,38 C93,63 55,86 50,93 Z\"/>";
    case 'D':
      return "<path d=\"M50,2 C61,21 73,36 89,50 C73,64 61,79 50,98 C39,79 27,64 11,50 C27,36 39,21 50,2 Z\"/>";
    case 'S':
      return "<path d=\"M50,3 C57,17 96,39 96,62 C96,77 85,86 72.5,86 C63.5,86 57,81.5 53.5,75 C54.5,85 58.5,92 "
             "67,97 L33,97 C41.5,92 45.5,85 46.5,75 C43,81.5 36.5,86 27.5,86 C15,86 4,77 4,62 C4,39 43,17 50,3 Z\"/>";
    case 'C':
      return "<circle cx=\"50\" cy=\"27\" r=\"21\"/><circle cx=\"26\" cy=\"59\" r=\"21\"/>"
             "<circle cx=\"74\" cy=\"59\" r=\"21\"/><circle cx=\"50\" cy=\"52\" r=\"13\"/>"
             "<path d=\"M46,58 C46,77 40,89 31,97 L69,97 C60,89 54,77 54,58 Z\"/>";
    default:
      throw std::runtime_error("unknown suit");
  }
}

namespace {

bool IsRed(char suit) { return suit == 'D' || suit == 'H'; }

const char* kIvory = "#FFFCF4";
const char* kIvoryShade = "#F3EADB";
const char* kEdge = "#7D6E62";

// digitAdvance belongs to rankFont: when the font changes it must change too, or the two digits of
// a 10 overlap or drift apart.
struct Style {
  std::string suitColor;
  std::string suitColorDark;
  std::string rankFont;
  std::string rankWeight;
  double digitAdvance;  // width of one digit of the rank font, in ems
};

// Classic knows two colour pairs, red for diamonds and hearts and dark for the rest. Bold gives
// each suit its own pair.
Style StyleFor(CardDesign design, char suit) {
  Style st;
  if (design == CardDesign::Classic) {
    st.suitColor = IsRed(suit) ? "#C3262E" : "#1F1B2E";
    st.suitColorDark = IsRed(suit) ? "#861A22" : "#0E0C18";
    st.rankFont = "DejaVu Serif Condensed";
    st.rankWeight = "bold";
    st.digitAdvance = 0.62;
  } else {
    switch (suit) {
      case 'C':
        st.suitColor = "#17813F";
        st.suitColorDark = "#0C5228";
        break;
      case 'D':
        st.suitColor = "#1D5FC9";
        st.suitColorDark = "#123B80";
        break;
      case 'H':
        st.suitColor = "#D3262F";
        st.suitColorDark = "#8A151C";
        break;
      // Spades land here, and so would an unknown suit letter; that one is rejected when SuitPath
      // throws for it.
      default:
        st.suitColor = "#1A1726";
        st.suitColorDark = "#000000";
        break;
    }
    st.rankFont = "Open Sans Condensed";
    st.rankWeight = "bold";
    st.digitAdvance = 0.5;
  }
  return st;
}

// A suit symbol of width `size` centred at (cx, cy), optionally upside down.
std::string Pip(char suit, double cx, double cy, double size, bool flipped) {
  // SVG applies the transform list from right to left: the 100-unit shape is first centred on the
  // origin, then scaled, turned and moved into place. This makes the half turn pivot on the pip's
  // own centre. A size of 16 gives a scale of 0.16.
  const double s = size / 100.0;
  std::string t = "translate(" + Num(cx) + "," + Num(cy) + ")";
  if (flipped) t += " rotate(180)";
  t += " scale(" + Num(s) + ") translate(-50,-50)";
  return "<g transform=\"" + t + "\">" + SuitPath(suit) + "</g>";
}

// The id names the background gradient and must not clash with another id in the same document.
std::string CardBase(double w, double h, const std::string& id) {
  std::string defs = "<linearGradient id=\"" + id +
                     "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + std::string(kIvory) +
                     "\"/><stop offset=\"1\" stop-color=\"" + kIvoryShade + "\"/></linearGradient>";
  // The half-unit inset keeps the 1-unit outline wholly inside the card, since a stroke straddles
  // its path.
  return "<defs>" + defs + "</defs><rect x=\".5\" y=\".5\" width=\"" + Num(w - 1) + "\" height=\"" + Num(h - 1) +
         "\" rx=\"7\" fill=\"url(#" + id + ")\" stroke=\"" + kEdge + "\" stroke-width=\"1\"/>";
}

// Rank text centred on (cx, baseline y). Two-character ranks are set one glyph at a time,
// each squeezed, so their centre does not depend on how the renderer anchors scaled text.
std::string RankText(const std::string& label, double cx, double y, double size, const Style& st, double squeeze) {
  // The glyph sits at the origin and is moved by the transform, so the horizontal scale narrows it
  // without shifting its centre.
  auto glyph = [&](const std::string& g, double x, double sx) {
    return "<text transform=\"translate(" + Num(x) + "," + Num(y) + ") scale(" + Num(sx) +
           ",1)\" x=\"0\" y=\"0\" "
           "font-family=\"" +
           st.rankFont + "\" font-weight=\"" + st.rankWeight + "\" font-size=\"" + Num(size) +
           "\" text-anchor=\"middle\" fill=\"" + st.suitColor + "\">" + svg::EscapeText(g) + "</text>";
  };
  if (label.size() == 1) return glyph(label, cx, 1.0);
  // Half the squeezed advance separates each glyph from cx. For "10" at size 21 with advance 0.62
  // and squeeze 0.68, half is about 4.43, so around cx = 11.5 the digits are centred at 7.07 and
  // 15.93.
  const double half = size * st.digitAdvance * squeeze / 2;
  return glyph(label.substr(0, 1), cx - half, squeeze) + glyph(label.substr(1), cx + half, squeeze);
}

// Pip centres of a number card in a unit box (0..1 both ways, y down); true = drawn upside down.
std::vector<std::pair<std::pair<double, double>, bool>> PipLayout(int n) {
  std::vector<std::pair<std::pair<double, double>, bool>> out;
  // y grows downwards, so pips below the middle are the ones turned over, such as the 0.75 pip of
  // the 8.
  auto add = [&](double x, double y) { out.push_back({{x, y}, y > 0.5}); };
  const double L = 0, C = 0.5, R = 1;
  switch (n) {
    case 2:
      add(C, 0);
      add(C, 1);
      break;
    case 3:
      add(C, 0);
      add(C, 0.5);
      add(C, 1);
      break;
    case 4:
      add(L, 0);
      add(R, 0);
      add(L, 1);
      add(R, 1);
      break;
    case 5:
      add(L, 0);
      add(R, 0);
      add(C, 0.5);
      add(L, 1);
      add(R, 1);
      break;
    case 6:
      add(L, 0);
      add(R, 0);
      add(L, 0.5);
      add(R, 0.5);
      add(L, 1);
      add(R, 1);
      break;
    case 7:
      add(L, 0);
      add(R, 0);
      add(C, 0.25);
      add(L, 0.5);
      add(R, 0.5);
      add(L, 1);
      add(R, 1);
      break;
    case 8:
      add(L, 0);
      add(R, 0);
      add(C, 0.25);
      add(L, 0.5);
      add(R, 0.5);
      add(C, 0.75);
      add(L, 1);
      add(R, 1);
      break;
    case 9:
      // Four rows at thirds leave the middle height free, so the ninth pip at 0.5 fits between the
      // second and third rows.
      for (double y : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
        add(L, y);
        add(R, y);
      }
      add(C, 0.5);
      break;
    case 10:
      for (double y : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
        add(L, y);
        add(R, y);
      }
      // The single pips sit halfway between the outer two rows at each end: 1/6 lies between 0 and
      // 1/3, and 5/6 between 2/3 and 1.
      add(C, 1.0 / 6);
      add(C, 5.0 / 6);
      break;
    // Counts outside 2 to 10 give an empty list, so no pips are drawn and no error is raised.
    default:
      break;
  }
  // The middle row of 3, 5 and 9 stays upright.
  for (auto& p : out) {
    if (p.first.second == 0.5) p.second = false;
  }
  return out;
}

CourtPalette CourtColors(CardDesign design, char suit, const Style& st) {
  CourtPalette p;
  p.robe = st.suitColor;
  p.robeDark = st.suitColorDark;
  p.trim = "#E9A825";
  p.skin = "#F4D2AE";
  p.ink = "#2E2130";
  static const char* hairs[] = {"#4A2C1D", "#2B1B14", "#7A4A22", "#3A2A3E"};
  const int i = suit == 'C' ? 0 : suit == 'D' ? 1 : suit == 'H' ? 2 : 3;
  p.hair = hairs[i];
  // Classic clubs and spades share one dark suit colour, so the club robe gets a blue of its own
  // to tell the two courts apart. The dark robe shade stays that of the suit.
  if (design == CardDesign::Classic && !IsRed(suit)) p.robe = suit == 'C' ? "#2B2F63" : "#1F1B2E";
  return p;
}

// The court picture: a bust in a framed panel.
std::string CourtPanel(CardDesign design, const CardId& card, const Style& st, double x, double y, double w, double h) {
  const CourtPalette pal = CourtColors(design, card.suit, st);
  const std::string tint = design == CardDesign::Classic ? "#F6E7C9" : "#EEF0F6";
  std::string s = "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
                  "\" rx=\"3\" fill=\"" + tint + "\" stroke=\"" + st.suitColor + "\" stroke-width=\"1.2\"/>";
  // The id includes the card's name, as in "courtJ_C_DE", which sets it apart from the "face"
  // gradient id.
  const std::string clip = "court" + card.Name();
  // The inset of 0.6 is half the frame's stroke width, so the picture ends at the frame's inner
  // edge and does not cover it.
  s += "<clipPath id=\"" + clip + "\"><rect x=\"" + Num(x + 0.6) + "\" y=\"" + Num(y + 0.6) + "\" width=\"" +
       Num(w - 1.2) + "\" height=\"" + Num(h - 1.2) + "\" rx=\"2.5\"/></clipPath>";
  // The bust keeps its 100 x 150 proportions, fills the panel's height and is cut at the sides.
  const double scale = std::max(w / 100.0, h / 150.0);
  // The larger scale wins, so the panel is covered both ways. A 60 x 120 panel gives max(0.6, 0.8)
  // = 0.8: the bust is 80 wide, starts 10 left of the panel and loses 10 on each side. If the
  // width wins instead, the bust stays on the bottom edge and its top is cut.
  const double bx = x + (w - 100 * scale) / 2;
  const double by = y + h - 150 * scale;
  s += "<g clip-path=\"url(#" + clip + ")\"><g transform=\"translate(" + Num(bx) + "," + Num(by) + ") scale(" +
       Num(scale) + ")\">" + CourtBust(card.rank[0], card.suit, pal) + "</g></g>";
  return s;
}

// The pips of a number card laid out in the box from (left, top) to (right, bottom).
std::string NumberPips(const CardId& card, double left, double right, double top, double bottom, double size) {
  std::string pips;
  // stoi throws on a rank that is not a number, so callers must sort out courts and aces first.
  for (const auto& [pos, flipped] : PipLayout(std::stoi(card.rank))) {
    // The box bounds pip centres, not outlines: each pip reaches half its size beyond it.
    pips += Pip(card.suit, left + (right - left) * pos.first, top + (bottom - top) * pos.second, size, flipped);
  }
  return pips;
}

std::string ClassicFace(const CardId& card, double w, double h) {
  const Style st = StyleFor(CardDesign::Classic, card.suit);
  std::string body = CardBase(w, h, "face");
  std::string corner;
  corner += RankText(card.IndexLabel(), 11.5, 23, 21, st, 0.68);
  corner += "<g fill=\"" + st.suitColor + "\">" + Pip(card.suit, 11.5, 33, 11.5, false) + "</g>";
  body += corner;
  // The same corner markup is reused after a half turn about the card's centre, so both indices
  // always match.
  body += "<g transform=\"rotate(180 " + Num(w / 2) + " " + Num(h / 2) + ")\">" + corner + "</g>";

  // A court card leaves this group empty, since its panel and suit mark go straight into body.
  std::string pips = "<g fill=\"" + st.suitColor + "\">";
  if (card.IsCourt()) {
    body += CourtPanel(CardDesign::Classic, card, st, 22, 11, w - 44, h - 22);
    // A small suit mark in the picture's corner, as on traditional court cards.
    body += "<g fill=\"" + st.suitColor + "\">" + Pip(card.suit, 29, 19, 8, false) + "</g>";
  } else if (card.rank == "A") {
    const double size = card.suit == 'S' ? 50 : 40;
    pips += Pip(card.suit, w / 2, h / 2, size, false);
    // The ring goes into body before the pips are appended, so it lies underneath the larger
    // spade.
    if (card.suit == 'S') {
      body += "<circle cx=\"" + Num(w / 2) + "\" cy=\"" + Num(h / 2) +
              "\" r=\"31\" fill=\"none\" stroke=\"#E9A825\" "
              "stroke-width=\"1.4\" stroke-dasharray=\"2 2.2\"/>";
    }
  } else {
    pips += NumberPips(card, 33, w - 33, 27, h - 27, 16);
  }
  pips += "</g>";
  body += pips;
  return svg::Document(w, h, body);
}

std::string BoldFace(const CardId& card, double w, double h) {
  const Style st = StyleFor(CardDesign::Bold, card.suit);
  std::string body = CardBase(w, h, "face");
  const std::string label = card.IndexLabel();
  // Jumbo index: rank over suit in the top-left column, a small mirror at the bottom right.
  body += RankText(label, 16, 34, 38, st, 0.56);
  body += "<g fill=\"" + st.suitColor + "\">" + Pip(card.suit, 15.5, 47, 19, false) + "</g>";
  // The mirrored index is built afresh at a smaller size instead of reusing the jumbo one. After
  // the half turn it takes up roughly the lowest 32 units of the card.
  std::string small = RankText(label, 11, 19, 18, st, 0.7) + "<g fill=\"" + st.suitColor + "\">" +
                      Pip(card.suit, 11, 27.5, 9.5, false) + "</g>";
  body += "<g transform=\"rotate(180 " + Num(w / 2) + " " + Num(h / 2) + ")\">" + small + "</g>";

  std::string pips = "<g fill=\"" + st.suitColor + "\">";
  if (card.IsCourt()) {
    // The panel runs from x = 32 to w - 8 and from y = 8 to h - 37, which leaves the jumbo column
    // on the left and the small index below it free.
    body += CourtPanel(CardDesign::Bold, card, st, 32, 8, w - 40, h - 45);
  } else if (card.rank == "A") {
    // The ace is placed from the top-left corner, not from the card's centre as in ClassicFace, so
    // it does not follow w and h.
    pips += Pip(card.suit, 58, 68, 44, false);
  } else {
    // The lowest pip centres lie at h - 42; with a size of 15.5 they end near h - 34, just above
    // the small index.
    pips += NumberPips(card, 45, w - 16, 17, h - 42, 15.5);
  }
  pips += "</g>";
  body += pips;
  return svg::Document(w, h, body);
}

}  // namespace

std::string CardFaceSvg(CardDesign design, const CardId& card, double w, double h) {
  return design == CardDesign::Classic ? ClassicFace(card, w, h) : BoldFace(card, w, h);
}

// Uses the same card stock as the faces, with a faint inner frame 5 units from each edge and no
// index or suit.
std::string BlankCardSvg(double w, double h) {
  std::string body = CardBase(w, h, "blank");
  body += "<rect x=\"5\" y=\"5\" width=\"" + Num(w - 10) + "\" height=\"" + Num(h - 10) +
          "\" rx=\"4\" fill=\"none\" stroke=\"#E9A825\" stroke-opacity=\".55\" stroke-width=\"1\"/>";
  return svg::Document(w, h, body);
}

}  // namespace atlas
