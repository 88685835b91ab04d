/*
 * Builds the bust of a king, queen or jack as a string of SVG elements for a 100 by 150 box,
 * without an enclosing svg tag. CourtBust picks the figure by rank, and King, Queen and Jack
 * append fragments from back to front, since SVG paints later elements over earlier ones. They
 * share Robe, Face and Brooch, whose coordinates are fixed, so moving one of these parts shifts it
 * in the three figures and away from the hair, crowns and collars fitted around it.
 */
#include "CourtFigures.h"

#include "CardFaces.h"

namespace atlas {

namespace {

// The result starts with a space, so it can be joined straight after a tag name or another
// attribute. The value goes in unescaped and must hold no quotes or markup characters.
std::string Attr(const std::string& name, const std::string& value) { return " " + name + "=\"" + value + "\""; }

// Puts nothing between the fill and extra, so extra has to bring its own leading space, as the
// results of Attr do.
std::string Path(const std::string& d, const std::string& fill, const std::string& extra = {}) {
  return "<path d=\"" + d + "\"" + Attr("fill", fill) + extra + "/>";
}

// Head, eyes, nose, mouth and cheeks shared by all three figures.
std::string Face(const CourtPalette& p, bool lashes, bool smile) {
  std::string s;
  // The neck spans y 84 to 106 and goes first, so that the head ellipse, which ends at 70 + 19.5 =
  // 89.5, covers its top. The dark patch that follows starts at y 90, just under the chin.
  s += "<rect x=\"43\" y=\"84\" width=\"14\" height=\"22\"" + Attr("fill", p.skin) + "/>";
  s += "<path d=\"M43,96 C46,100 54,100 57,96 L57,90 L43,90 Z\" fill=\"#000\" fill-opacity=\".12\"/>";
  s += "<ellipse cx=\"50\" cy=\"70\" rx=\"16.5\" ry=\"19.5\"" + Attr("fill", p.skin) + Attr("stroke", p.ink) +
       " stroke-width=\"1\" stroke-opacity=\".5\"/>";
  s += "<circle cx=\"40\" cy=\"79\" r=\"4\" fill=\"#E8806E\" fill-opacity=\".35\"/>";
  s += "<circle cx=\"60\" cy=\"79\" r=\"4\" fill=\"#E8806E\" fill-opacity=\".35\"/>";
  s += "<ellipse cx=\"43.5\" cy=\"70\" rx=\"2\" ry=\"2.6\"" + Attr("fill", p.ink) + "/>";
  s += "<ellipse cx=\"56.5\" cy=\"70\" rx=\"2\" ry=\"2.6\"" + Attr("fill", p.ink) + "/>";
  s += "<circle cx=\"44.2\" cy=\"69.2\" r=\".7\" fill=\"#fff\"/><circle cx=\"57.2\" cy=\"69.2\" r=\".7\" "
       "fill=\"#fff\"/>";
  s += "<path d=\"M39,64.5 Q43.5,62 47,64 M53,64 Q56.5,62 61,64.5\" fill=\"none\"" + Attr("stroke", p.ink) +
       " stroke-width=\"1.3\" stroke-linecap=\"round\"/>";
  if (lashes) {
    s += "<path d=\"M40.5,68.5 L39,67 M59.5,68.5 L61,67\"" + Attr("stroke", p.ink) +
         " stroke-width=\"1\" stroke-linecap=\"round\"/>";
  }
  s += "<path d=\"M50,71 Q48,77 49,78.5 Q50.5,79.3 52,78.3\" fill=\"none\"" + Attr("stroke", p.ink) +
       " stroke-width=\"1\" stroke-opacity=\".6\" stroke-linecap=\"round\"/>";
  // King passes false: his moustache would cover a mouth at y 83, so he draws his own lower down,
  // over the beard.
  if (smile) {
    s += "<path d=\"M44.5,83 Q50,87.5 55.5,83\" fill=\"none\" stroke=\"#A8323A\" stroke-width=\"1.6\" "
         "stroke-linecap=\"round\"/>";
  }
  return s;
}

// A small marigold blossom centred at (x, y).
std::string Marigold(double x, double y, double r) {
  // The petals are laid out around the origin and scaled by r / 10. With r = 7 the outer tips, 6 +
  // 5 = 11 units out, land 7.7 from (x, y).
  std::string s = "<g transform=\"translate(" + std::to_string(x) + "," + std::to_string(y) + ") scale(" +
                  std::to_string(r / 10.0) + ")\">";
  for (int i = 0; i < 10; ++i) {
    s += "<ellipse cx=\"0\" cy=\"-6\" rx=\"3.4\" ry=\"5\" fill=\"#F39C12\" transform=\"rotate(" +
         std::to_string(i * 36) + ")\"/>";
  }
  // Starting at 20 degrees puts the first inner petal between the outer ones at 0 and 36. This
  // ring must follow the outer one, which it partly covers.
  for (int i = 0; i < 8; ++i) {
    s += "<ellipse cx=\"0\" cy=\"-3.5\" rx=\"2.4\" ry=\"3.4\" fill=\"#F7B733\" transform=\"rotate(" +
         std::to_string(i * 45 + 20) + ")\"/>";
  }
  s += "<circle r=\"2.6\" fill=\"#C0561B\"/></g>";
  return s;
}

// The suit symbol as a brooch on the chest.
std::string Brooch(char suit, const CourtPalette& p) {
  std::string s = "<circle cx=\"50\" cy=\"136\" r=\"9.5\"" + Attr("fill", p.trim) + Attr("stroke", p.ink) +
                  " stroke-width=\".8\" stroke-opacity=\".5\"/>";
  s += "<circle cx=\"50\" cy=\"136\" r=\"7.4\" fill=\"#FFF9EC\"/>";
  // The offset centres the scaled symbol on the brooch: its point (50, 50) lands at 44.5 + 5.5 =
  // 50 and 130.5 + 5.5 = 136. The fill sits on the group and reaches whatever in the symbol sets
  // no fill of its own.
  s += "<g transform=\"translate(44.5,130.5) scale(.11)\"" + Attr("fill", p.robe) + ">" + SuitPath(suit) + "</g>";
  return s;
}

// One full garment shape, then a darker left side and a faint white right side that reuse its
// outer curves. If the outline changes, the two overlays have to change with it.
std::string Robe(const CourtPalette& p) {
  std::string s = Path("M4,150 C6,121 26,104 50,103 C74,104 94,121 96,150 Z", p.robe);
  s += Path("M4,150 C6,121 26,104 50,103 C36,110 26,124 24,150 Z", p.robeDark, " fill-opacity=\".55\"");
  s += Path("M76,150 C74,124 64,110 50,103 C74,104 94,121 96,150 Z", "#FFFFFF", " fill-opacity=\".10\"");
  return s;
}

// The side hair goes behind the robe, while beard, moustache and crown follow the face because
// they cover parts of it.
std::string King(char suit, const CourtPalette& p) {
  std::string s;
  s += Path("M33,60 C29,76 30,90 35,100 L41,92 C37,82 36,70 38,60 Z", p.hair);
  s += Path("M67,60 C71,76 70,90 65,100 L59,92 C63,82 64,70 62,60 Z", p.hair);
  s += Robe(p);
  // Ermine collar with its black tail marks.
  s += Path("M18,120 C30,107 41,105 50,105 C59,105 70,107 82,120 C72,127 61,129 50,129 C39,129 28,127 18,120 Z",
            "#FBF7EE", Attr("stroke", p.ink) + " stroke-width=\".8\" stroke-opacity=\".4\"");
  for (int i = 0; i < 5; ++i) {
    // Left corners at x = 28, 39, 50, 61 and 72; each mark is a downward triangle 2.8 wide.
    const int x = 28 + i * 11;
    s += "<path d=\"M" + std::to_string(x) + ",116 l1.4,4 l1.4,-4 Z\"" + Attr("fill", p.ink) + "/>";
  }
  s += Face(p, false, false);
  s += Path("M33.5,74 C33,95 42,110 50,112 C58,110 67,95 66.5,74 C63,86 57,90 50,90 C43,90 37,86 33.5,74 Z", p.hair);
  s += Path("M39,85 C43,80.5 48,81 50,83.5 C52,81 57,80.5 61,85 C57,87.5 53,86.5 50,85.3 C47,86.5 43,87.5 39,85 Z",
            p.hair, Attr("stroke", p.ink) + " stroke-width=\".6\" stroke-opacity=\".4\"");
  // The mouth comes after the beard, which would otherwise hide it.
  s += "<path d=\"M46,95 Q50,97 54,95\" fill=\"none\"" + Attr("stroke", p.ink) +
       " stroke-width=\".8\" stroke-opacity=\".35\"/>";
  // Crown.
  s += Path("M31,56 L30,33 L40.5,45 L50,26 L59.5,45 L70,33 L69,56 Z", p.trim,
            Attr("stroke", p.ink) + " stroke-width=\"1\" stroke-opacity=\".55\" stroke-linejoin=\"round\"");
  // The band is drawn over the foot of the crown's spikes, and the balls and jewels after it sit
  // on the spike tips and on the band.
  s += "<rect x=\"30.5\" y=\"50\" width=\"39\" height=\"7\" rx=\"1.5\"" + Attr("fill", p.trim) + Attr("stroke", p.ink) +
       " stroke-width=\"1\" stroke-opacity=\".55\"/>";
  s += "<circle cx=\"30\" cy=\"32\" r=\"2.6\"" + Attr("fill", p.trim) + "/><circle cx=\"50\" cy=\"25\" r=\"2.8\"" +
       Attr("fill", p.trim) + "/><circle cx=\"70\" cy=\"32\" r=\"2.6\"" + Attr("fill", p.trim) + "/>";
  s += "<circle cx=\"50\" cy=\"53.5\" r=\"2.6\"" + Attr("fill", p.robe) + "/>";
  s += "<circle cx=\"39\" cy=\"53.5\" r=\"1.8\" fill=\"#FFF9EC\"/><circle cx=\"61\" cy=\"53.5\" r=\"1.8\" "
       "fill=\"#FFF9EC\"/>";
  s += Brooch(suit, p);
  return s;
}

// The long hair comes first, so that robe and face cover its middle and it shows at the sides; the
// fringe is a second shape drawn after the face.
std::string Queen(char suit, const CourtPalette& p) {
  std::string s;
  s += Path(
      "M31,64 C26,90 27,112 21,126 C33,125 40,118 42,104 L58,104 C60,118 67,125 79,126 C73,112 74,90 69,64 "
      "C67,50 60,45 50,45 C40,45 33,50 31,64 Z",
      p.hair);
  s += Robe(p);
  s += "<path d=\"M34,106 L50,124 L66,106\" fill=\"none\"" + Attr("stroke", p.trim) +
       " stroke-width=\"3.2\" stroke-linejoin=\"round\"/>";
  for (int i = 0; i < 7; ++i) {
    // The beads hang on a parabola: t runs from 0 to 1, and the bracket is 0 at both ends and 1 in
    // the middle. Bead 0 is at (38, 106), bead 1 at (42, 111) and bead 3 at (50, 115).
    const double t = i / 6.0;
    const double x = 38 + 24 * t;
    const double y = 106 + 9 * (1 - (2 * t - 1) * (2 * t - 1));
    s += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"1.5\" fill=\"#FFF9EC\"/>";
  }
  s += Face(p, true, true);
  s += Path("M33.5,67 C34,53 42,49 50,49 C58,49 66,53 66.5,67 C62,59 57,56.5 50,57.5 C43,56.5 38,59 33.5,67 Z", p.hair);
  s += "<circle cx=\"34\" cy=\"82\" r=\"1.8\"" + Attr("fill", p.trim) + "/><circle cx=\"66\" cy=\"82\" r=\"1.8\"" +
       Attr("fill", p.trim) + "/>";
  s += Path("M37,52 L36.5,39 L43.5,46 L50,34 L56.5,46 L63.5,39 L63,52 Z", p.trim,
            Attr("stroke", p.ink) + " stroke-width=\".9\" stroke-opacity=\".55\" stroke-linejoin=\"round\"");
  s += "<circle cx=\"50\" cy=\"47.5\" r=\"2.2\"" + Attr("fill", p.robe) + "/>";
  s += Marigold(70, 60, 7);
  s += Brooch(suit, p);
  return s;
}

// The feather is drawn before the beret, so that the beret hides its foot at (64, 46); the trim
// band and badge then go on top of the beret.
std::string Jack(char suit, const CourtPalette& p) {
  std::string s;
  s += Robe(p);
  // Ruffled collar.
  s += Path("M26,110 C36,102 64,102 74,110 C66,120 34,120 26,110 Z", "#FBF7EE",
            Attr("stroke", p.ink) + " stroke-width=\".8\" stroke-opacity=\".4\"");
  s += "<path d=\"M30,110 L70,110\"" + Attr("stroke", p.trim) + " stroke-width=\"2\"/>";
  s += Face(p, false, true);
  s += Path("M34,70 C31,55 40,50 50,50 C60,50 69,55 66,70 C63,62 57,59.5 50,60.5 C43,59.5 37,62 34,70 Z", p.hair);
  s += Path("M34,66 C32,74 33,80 35,84 L37,76 Z", p.hair);
  s += Path("M66,66 C68,74 67,80 65,84 L63,76 Z", p.hair);
  // Beret with a marigold feather.
  s += Path("M86,24 C78,28 70,36 64,46 C70,40 78,34 88,30 Z", "#F39C12",
            Attr("stroke", "#B8650A") + " stroke-width=\".8\"");
  s += Path("M87,25 C80,30 73,37 66,45", "none", Attr("stroke", "#B8650A") + " stroke-width=\".8\"");
  s += Path("M26,53 C26,40 38,33 52,33 C66,33 76,40 75,52 C66,56 36,57 26,53 Z", p.robe,
            Attr("stroke", p.ink) + " stroke-width=\"1\" stroke-opacity=\".55\"");
  s += Path("M27,51 C38,55 64,55 74,50 L74.5,54 C64,59 37,59 26.5,55 Z", p.trim);
  s += "<circle cx=\"66\" cy=\"50\" r=\"2.6\" fill=\"#FFF9EC\"" + Attr("stroke", p.trim) + " stroke-width=\"1\"/>";
  s += Brooch(suit, p);
  return s;
}

}  // namespace

// A rank other than 'K' or 'Q' gives the jack; there is no error for an unknown one.
std::string CourtBust(char rank, char suit, const CourtPalette& palette) {
  switch (rank) {
    case 'K':
      return King(suit, palette);
    case 'Q':
      return Queen(suit, palette);
    default:
      return Jack(suit, palette);
  }
}

}  // namespace atlas
