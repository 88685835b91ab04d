// Card backs and the joker face, drawn by code in the game's night-and-marigold palette.
#include <stdexcept>

#include "CardFaces.h"
#include "Svg.h"

namespace atlas {

using svg::Num;

namespace {

// A marigold blossom of radius r at (x, y): two rings of petals and a dark heart.
std::string Blossom(double x, double y, double r, const std::string& outer = "#F39C12",
                    const std::string& inner = "#F8C146") {
  // The petals are laid out for a radius of about 10 and scaled to r, so radius 14 gives a scale
  // of 1.4. Outer petals reach 6.2 + 4.4 = 10.6 units, slightly beyond the nominal radius.
  std::string s = "<g transform=\"translate(" + Num(x) + "," + Num(y) + ") scale(" + Num(r / 10) + ")\">";
  for (int i = 0; i < 12; ++i) {
    s += "<ellipse cx=\"0\" cy=\"-6.2\" rx=\"2.9\" ry=\"4.4\" fill=\"" + outer + "\" transform=\"rotate(" +
         Num(i * 30) + ")\"/>";
  }
  // Nine petals 40 degrees apart close the circle. The offset of 15 degrees keeps each of them
  // from lying exactly over an outer petal, which sit at multiples of 30. They cover the outer
  // petals' inner ends and so must come after them.
  for (int i = 0; i < 9; ++i) {
    s += "<ellipse cx=\"0\" cy=\"-3.6\" rx=\"2.3\" ry=\"3.2\" fill=\"" + inner + "\" transform=\"rotate(" +
         Num(i * 40 + 15) + ")\"/>";
  }
  s += "<circle r=\"2.4\" fill=\"#B4531A\"/></g>";
  return s;
}

// The ivory frame every back shares, with the inner panel clipped for the pattern.
std::string Frame(double w, double h, const std::string& panelFill, const std::string& line) {
  // The half-unit inset keeps the one-unit stroke, which is centred on the edge, wholly inside the
  // card.
  std::string s = "<rect x=\".5\" y=\".5\" width=\"" + Num(w - 1) + "\" height=\"" + Num(h - 1) +
                  "\" rx=\"7\" fill=\"#FFF8EA\" stroke=\"#5E4B5C\" stroke-width=\"1\"/>";
  s += "<rect x=\"5\" y=\"5\" width=\"" + Num(w - 10) + "\" height=\"" + Num(h - 10) + "\" rx=\"4\" fill=\"" +
       panelFill + "\"/>";
  // The same rectangle is painted again with the pattern, whose gaps let the panel colour through.
  // The fill is looked up by the id "pattern", so each design that calls Frame must define one in
  // its defs.
  s += "<rect x=\"5\" y=\"5\" width=\"" + Num(w - 10) + "\" height=\"" + Num(h - 10) +
       "\" rx=\"4\" fill=\"url(#pattern)\"/>";
  s += "<rect x=\"8\" y=\"8\" width=\"" + Num(w - 16) + "\" height=\"" + Num(h - 16) +
       "\" rx=\"2.5\" fill=\"none\" stroke=\"" + line + "\" stroke-width=\"1\"/>";
  return s;
}

// Night-blue back with a diamond lattice. The diamond touches the middle of each side of its
// 12-unit tile, so neighbouring tiles join into unbroken lines. The tile origin of 5,5 is the
// panel's corner, which lines the pattern up with the frame.
std::string BackLattice(double w, double h) {
  const std::string defs =
      "<pattern id=\"pattern\" width=\"12\" height=\"12\" patternUnits=\"userSpaceOnUse\" x=\"5\" y=\"5\">"
      "<path d=\"M6,0 L12,6 L6,12 L0,6 Z\" fill=\"none\" stroke=\"#F39C12\" stroke-opacity=\".45\" "
      "stroke-width=\".8\"/>"
      "<circle cx=\"6\" cy=\"6\" r=\"1.1\" fill=\"#FFD36B\" fill-opacity=\".7\"/></pattern>"
      "<radialGradient id=\"glow\"><stop offset=\"0\" stop-color=\"#FFB84D\" stop-opacity=\".55\"/>"
      "<stop offset=\"1\" stop-color=\"#FFB84D\" stop-opacity=\"0\"/></radialGradient>";
  std::string body = Frame(w, h, "#2A1A4E", "#F39C12");
  const double cx = w / 2, cy = h / 2;
  // The glow reaches radius 34 and the disc drawn over it stops at 21, so the glow shows as a ring
  // around the medallion.
  body += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"34\" fill=\"url(#glow)\"/>";
  body += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) +
          "\" r=\"21\" fill=\"#3A2468\" stroke=\"#F39C12\" stroke-width=\"1.6\"/>";
  body += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) +
          "\" r=\"17.5\" fill=\"none\" stroke=\"#FFD36B\" stroke-width=\".7\" stroke-dasharray=\"1.5 1.5\"/>";
  body += Blossom(cx, cy, 14);
  // One small blossom in each corner, 14 units from both edges. Its petals reach 5.3 units, to 8.7
  // from the edge, which just clears the frame line drawn at 8.
  for (double x : {14.0, w - 14}) {
    for (double y : {14.0, h - 14}) body += Blossom(x, y, 5);
  }
  return svg::Document(w, h, body, defs);
}

// Back with a skull on a dotted ground. Each tile shows a quarter of a dot in every corner, and
// four neighbouring tiles complete it, so all four corner circles must stay alike.
std::string BackSkull(double w, double h) {
  const std::string defs =
      "<pattern id=\"pattern\" width=\"10\" height=\"10\" patternUnits=\"userSpaceOnUse\" x=\"5\" y=\"5\">"
      "<circle cx=\"5\" cy=\"5\" r=\"1\" fill=\"#F6E7D0\" fill-opacity=\".35\"/>"
      "<circle cx=\"0\" cy=\"0\" r=\".7\" fill=\"#F39C12\" fill-opacity=\".45\"/>"
      "<circle cx=\"10\" cy=\"10\" r=\".7\" fill=\"#F39C12\" fill-opacity=\".45\"/>"
      "<circle cx=\"0\" cy=\"10\" r=\".7\" fill=\"#F39C12\" fill-opacity=\".45\"/>"
      "<circle cx=\"10\" cy=\"0\" r=\".7\" fill=\"#F39C12\" fill-opacity=\".45\"/></pattern>";
  std::string body = Frame(w, h, "#5B1D4C", "#F6E7D0");
  const double cx = w / 2, cy = h / 2;
  // A friendly sugar skull.
  std::string skull = "<g transform=\"translate(" + Num(cx) + "," + Num(cy) + ")\">";
  // The skull is drawn around 0,0 and moved to the card's centre by its group, so the coordinates
  // here do not depend on the card size.
  skull +=
      "<path d=\"M0,-27 C16,-27 25,-16 25,-3 C25,7 20,12 16,14 L15,22 C15,26 12,28 8,28 L-8,28 C-12,28 -15,26 -15,22 "
      "L-16,14 C-20,12 -25,7 -25,-3 C-25,-16 -16,-27 0,-27 Z\" fill=\"#F6E7D0\" stroke=\"#2B1631\" "
      "stroke-width=\"1\"/>";
  skull +=
      "<circle cx=\"-10\" cy=\"-2\" r=\"7.5\" fill=\"#2B1631\"/><circle cx=\"10\" cy=\"-2\" r=\"7.5\" "
      "fill=\"#2B1631\"/>";
  // The blossoms reach about 5.5 units inside eye sockets of radius 7.5, leaving a dark rim.
  skull += Blossom(-10, -2, 5.2) + Blossom(10, -2, 5.2);
  skull += "<path d=\"M0,6 L-3,12 L3,12 Z\" fill=\"#2B1631\"/>";
  skull += "<path d=\"M-10,19 L10,19\" stroke=\"#2B1631\" stroke-width=\"1.2\"/>";
  // Five strokes at x = -8, -4, 0, 4 and 8 cross the mouth line at y = 19 and stand for the teeth.
  for (int i = -2; i <= 2; ++i) {
    skull += "<path d=\"M" + Num(i * 4) + ",16 L" + Num(i * 4) + ",22\" stroke=\"#2B1631\" stroke-width=\".9\"/>";
  }
  skull +=
      "<path d=\"M-6,-17 Q0,-22 6,-17\" fill=\"none\" stroke=\"#D9466F\" stroke-width=\"1.4\" "
      "stroke-linecap=\"round\"/>";
  skull += "<circle cx=\"0\" cy=\"-19\" r=\"1.6\" fill=\"#2EA7A0\"/>";
  skull += "</g>";
  // The disc goes into the body before the skull, although the skull's text was built first,
  // because later SVG elements cover earlier ones. Its radius of 33 holds the whole skull, whose
  // chin corners lie about 29 from the centre.
  body += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) +
          "\" r=\"33\" fill=\"#43143A\" stroke=\"#F39C12\" stroke-width=\"1.2\"/>";
  body += skull;
  return svg::Document(w, h, body, defs);
}

std::string BackCandles(double w, double h) {
  // One flame outline around 0,0, shared by the ground pattern and the candle. Each use places and
  // scales it with its own transform, so a change here alters all of them.
  const std::string flame =
      "M0,-4.5 C1.8,-2 2.2,-0.5 2.2,0.8 C2.2,2.4 1.2,3.4 0,3.4 C-1.2,3.4 -2.2,2.4 -2.2,0.8 "
      "C-2.2,-0.5 -1.8,-2 0,-4.5 Z";
  // A full flame sits in the middle of each tile, and smaller ones are centred on the four
  // corners, where adjoining tiles each supply a part.
  const std::string defs =
      "<pattern id=\"pattern\" width=\"14\" height=\"16\" patternUnits=\"userSpaceOnUse\" x=\"5\" y=\"5\">"
      "<path transform=\"translate(7,8)\" d=\"" +
      flame +
      "\" fill=\"#FFD36B\" fill-opacity=\".55\"/>"
      "<path transform=\"translate(0,0) scale(.6)\" d=\"" +
      flame +
      "\" fill=\"#F39C12\" fill-opacity=\".5\"/>"
      "<path transform=\"translate(14,0) scale(.6)\" d=\"" +
      flame +
      "\" fill=\"#F39C12\" fill-opacity=\".5\"/>"
      "<path transform=\"translate(0,16) scale(.6)\" d=\"" +
      flame +
      "\" fill=\"#F39C12\" fill-opacity=\".5\"/>"
      "<path transform=\"translate(14,16) scale(.6)\" d=\"" +
      flame +
      "\" fill=\"#F39C12\" fill-opacity=\".5\"/></pattern>"
      "<radialGradient id=\"halo\"><stop offset=\"0\" stop-color=\"#FFE08A\" stop-opacity=\".8\"/>"
      "<stop offset=\"1\" stop-color=\"#FFE08A\" stop-opacity=\"0\"/></radialGradient>";
  std::string body = Frame(w, h, "#123F40", "#FFD36B");
  const double cx = w / 2, cy = h / 2;
  // The corner radius of 20 is half the width of 40, which rounds the top and bottom of the niche
  // into half circles.
  body += "<rect x=\"" + Num(cx - 20) + "\" y=\"" + Num(cy - 30) +
          "\" width=\"40\" height=\"60\" rx=\"20\" fill=\"#0B2B2C\" "
          "stroke=\"#FFD36B\" stroke-width=\"1.2\"/>";
  body += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy - 12) + "\" r=\"16\" fill=\"url(#halo)\"/>";
  // The candle runs from cy - 6 to cy + 20. The holder drawn last starts at cy + 19 and overlaps
  // its foot by one unit, so no gap shows.
  body += "<rect x=\"" + Num(cx - 6) + "\" y=\"" + Num(cy - 6) +
          "\" width=\"12\" height=\"26\" rx=\"1.5\" fill=\"#F6E7D0\"/>";
  // Two relative curves, each 6 wide, span the candle's full width of 12 and sag like melted wax.
  body += "<path d=\"M" + Num(cx - 6) + "," + Num(cy - 4) + " q3,3 6,0 q3,3 6,0\" fill=\"#E5D2B4\"/>";
  // At scale 1.9 the flame ends 3.4 * 1.9 = 6.5 below its origin, at about cy - 6.5, just above
  // the candle's top. The paler flame at scale 1.05 follows, so it lies inside this one.
  body += "<path transform=\"translate(" + Num(cx) + "," + Num(cy - 13) + ") scale(1.9)\" d=\"" + flame +
          "\" fill=\"#F39C12\"/>";
  body += "<path transform=\"translate(" + Num(cx) + "," + Num(cy - 12) + ") scale(1.05)\" d=\"" + flame +
          "\" fill=\"#FFE08A\"/>";
  body += "<rect x=\"" + Num(cx - 11) + "\" y=\"" + Num(cy + 19) +
          "\" width=\"22\" height=\"4\" rx=\"2\" fill=\"#F39C12\"/>";
  return svg::Document(w, h, body, defs);
}

}  // namespace

// Returns a complete SVG document for the chosen design. Any number outside 1 to 3 throws instead
// of falling back to a default back.
std::string CardBackSvg(int design, double w, double h) {
  switch (design) {
    case 1:
      return BackLattice(w, h);
    case 2:
      return BackSkull(w, h);
    case 3:
      return BackCandles(w, h);
    default:
      throw std::runtime_error("card backs are numbered 1 to 3");
  }
}

// Builds the joker from back to front: card, corner marks, collar, face, hat and bells. The order
// matters because each later shape covers the ones before it.
std::string JokerSvg(double w, double h) {
  const std::string defs =
      "<linearGradient id=\"face\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#FFFCF4\"/>"
      "<stop offset=\"1\" stop-color=\"#F3EADB\"/></linearGradient>";
  std::string body = "<rect x=\".5\" y=\".5\" width=\"" + Num(w - 1) + "\" height=\"" + Num(h - 1) +
                     "\" rx=\"7\" fill=\"url(#face)\" stroke=\"#7D6E62\" stroke-width=\"1\"/>";
  // Corner word and star.
  std::string corner =
      "<text x=\"10\" y=\"15\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"8.5\" "
      "text-anchor=\"middle\" fill=\"#6B2A7E\">";
  const char* letters = "JOKER";
  for (int i = 0; i < 5; ++i) {
    // Each letter sets its own x and y, which stacks the word into a column: baselines fall at 15,
    // 23.5, 32, 40.5 and 49, leaving room for the star at 62.
    corner += "<tspan x=\"10\" y=\"" + Num(15 + i * 8.5) + "\">" + std::string(1, letters[i]) + "</tspan>";
  }
  corner += "</text>";
  corner +=
      "<path transform=\"translate(10,62) scale(.42)\" d=\"M0,-12 L3.5,-3.8 L12,-3.7 L5.3,1.8 L7.6,10.6 L0,5.6 "
      "L-7.6,10.6 L-5.3,1.8 L-12,-3.7 L-3.5,-3.8 Z\" fill=\"#F39C12\"/>";
  body += corner;
  // Half a turn about the card's centre carries the mark to the opposite corner, so a point at
  // 10,15 lands at w - 10, h - 15. Both corners share one string and cannot drift apart.
  body += "<g transform=\"rotate(180 " + Num(w / 2) + " " + Num(h / 2) + ")\">" + corner + "</g>";

  // The figure reaches 43 units up to the top of the middle bell but only 30 down to the collar.
  // Moving it down by 6 roughly centres it on the card.
  const double cx = w / 2, cy = h / 2 + 6;
  std::string j = "<g transform=\"translate(" + Num(cx) + "," + Num(cy) + ")\">";
  // Collar of alternating points.
  j += "<path d=\"M-26,24 L-20,14 L-13,24 L-6.5,14 L0,24 L6.5,14 L13,24 L20,14 L26,24 L20,30 L-20,30 Z\" "
       "fill=\"#2EA7A0\" "
       "stroke=\"#23343A\" stroke-width=\".8\"/>";
  // This piece follows the same zigzag of points as the collar before it, from the upper side, so
  // the two colours meet along one line. Points moved in one must be moved in the other.
  j += "<path d=\"M-20,14 L-13,24 L-6.5,14 L0,24 L6.5,14 L13,24 L20,14 L14,10 L-14,10 Z\" fill=\"#F39C12\" "
       "stroke=\"#23343A\" stroke-width=\".8\"/>";
  // Face.
  j += "<ellipse cx=\"0\" cy=\"0\" rx=\"15\" ry=\"16\" fill=\"#F8E6D2\" stroke=\"#23343A\" stroke-width=\".9\"/>";
  j +=
      "<circle cx=\"-5.5\" cy=\"-1\" r=\"2\" fill=\"#23343A\"/><circle cx=\"5.5\" cy=\"-1\" r=\"2\" fill=\"#23343A\"/>";
  j += "<path d=\"M-8,6 Q0,14 8,6\" fill=\"#B8323D\" stroke=\"#23343A\" stroke-width=\".8\"/>";
  j += "<circle cx=\"-10\" cy=\"5\" r=\"2.6\" fill=\"#E8806E\" fill-opacity=\".5\"/><circle cx=\"10\" cy=\"5\" "
       "r=\"2.6\" fill=\"#E8806E\" fill-opacity=\".5\"/>";
  j += "<path transform=\"translate(8,-7) scale(.22)\" d=\"M0,-12 L3.5,-3.8 L12,-3.7 L5.3,1.8 L7.6,10.6 L0,5.6 "
       "L-7.6,10.6 "
       "L-5.3,1.8 L-12,-3.7 L-3.5,-3.8 Z\" fill=\"#6B2A7E\"/>";
  // Three-pointed hat with bells.
  j += "<path d=\"M-15,-8 C-22,-20 -30,-26 -36,-22 C-30,-30 -20,-30 -10,-18 Z\" fill=\"#6B2A7E\" stroke=\"#23343A\" "
       "stroke-width=\".8\"/>";
  // Mirror image of the left horn: the same numbers with the sign of x reversed.
  j += "<path d=\"M15,-8 C22,-20 30,-26 36,-22 C30,-30 20,-30 10,-18 Z\" fill=\"#2EA7A0\" stroke=\"#23343A\" "
       "stroke-width=\".8\"/>";
  j += "<path d=\"M-14,-9 C-12,-22 -6,-32 0,-40 C6,-32 12,-22 14,-9 C6,-13 -6,-13 -14,-9 Z\" fill=\"#D9333F\" "
       "stroke=\"#23343A\" stroke-width=\".8\"/>";
  // The band comes after the three horns and spans x = -16 to 16, hiding their lower ends, which
  // lie within 15 of the middle.
  j += "<path d=\"M-16,-8 C-6,-13 6,-13 16,-8 L16,-4 C6,-9 -6,-9 -16,-4 Z\" fill=\"#F39C12\" stroke=\"#23343A\" "
       "stroke-width=\".7\"/>";
  // The bells sit exactly on the tips of the horns, so these three points must follow any change
  // to the hat's paths.
  for (const auto& [bx, by] : {std::pair{-36.0, -22.0}, {36.0, -22.0}, {0.0, -40.0}}) {
    j += "<circle cx=\"" + Num(bx) + "\" cy=\"" + Num(by) +
         "\" r=\"3\" fill=\"#FFD36B\" stroke=\"#9A6A12\" stroke-width=\".7\"/>";
  }
  j += "</g>";
  body += j;
  return svg::Document(w, h, body, defs);
}

}  // namespace atlas
