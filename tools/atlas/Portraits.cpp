/*
 * Draws a character portrait as SVG text from a JSON description. Parse fills a Look with the
 * given values or defaults, each drawing function turns part of that Look into a fragment, and
 * PortraitSvg joins the fragments from back to front and fits the result into the requested size.
 * The functions hold no shared state, but their coordinates all belong to the same 240 by 300 box
 * and depend on each other: hats, hair, brows and glasses are placed for the head and eye
 * positions used by the faces. Most unknown style names simply draw nothing; an unknown mood is an
 * error.
 */
#include "Portraits.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

#include "Svg.h"

namespace atlas {

using nlohmann::json;
using svg::Num;

namespace {

// Portraits are drawn in a 240 x 300 box: head centred at (120, 128), shoulders below.
constexpr double kW = 240, kH = 300;
// A plain C string, so it has to be wrapped in std::string before it is added to a literal.
const char* kInk = "#2B1631";

// The initial values double as the defaults that Parse falls back on. The style names are compared
// as text by the drawing functions.
struct Look {
  std::string face = "skull";  // "skull", "skin" or "dog"
  std::string skin = "#F6E7D0";
  std::string sugar = "#2EA7A0";
  std::string eyes = "#F39C12";
  std::string mood = "neutral";  // "sad", "neutral", "happy", "surprised"
  std::string hat = "none";
  std::string hatColor = "#6B2A7E";
  std::string hatColor2 = "#F39C12";
  std::string hair = "none";
  std::string hairColor = "#2B1B14";
  std::string beard = "none";
  std::string outfit = "shirt";
  std::string outfitColor = "#D9466F";
  std::string outfitColor2 = "#FFD36B";
  // Being a set, it ignores duplicates and the order in the JSON; Extras decides what is drawn
  // over what.
  std::set<std::string> extras;
  // Turns brows and beard pale, thickens the brows and adds wrinkles to a skin face. The hair
  // keeps hairColor.
  bool old = false;
  bool child = false;
};

// Expects a JSON object. A missing key takes its default, while a key with a value of the wrong
// type makes the JSON library throw.
Look Parse(const json& p) {
  Look l;
  l.face = p.value("face", l.face);
  // The default skin depends on the face, so the face has to be read first: "skin" and "dog" have
  // their own colour, anything else gets the bone colour of Look.
  l.skin = p.value("skin", l.face == "skin"  ? std::string("#E8B88E")
                           : l.face == "dog" ? std::string("#5E5678")
                                             : l.skin);
  l.sugar = p.value("sugar", l.sugar);
  l.eyes = p.value("eyes", l.eyes);
  l.mood = p.value("mood", l.mood);
  l.hat = p.value("hat", l.hat);
  l.hatColor = p.value("hat_color", l.hatColor);
  l.hatColor2 = p.value("hat_color2", l.hatColor2);
  l.hair = p.value("hair", l.hair);
  l.hairColor = p.value("hair_color", l.hairColor);
  l.beard = p.value("beard", l.beard);
  l.outfit = p.value("outfit", l.outfit);
  l.outfitColor = p.value("outfit_color", l.outfitColor);
  l.outfitColor2 = p.value("outfit_color2", l.outfitColor2);
  for (const auto& e : p.value("extras", json::array())) l.extras.insert(e.get<std::string>());
  l.old = p.value("old", false);
  l.child = p.value("child", false);
  static const std::set<std::string> moods{"sad", "neutral", "happy", "surprised"};
  // Without this check a misspelt mood would quietly be drawn as neutral, the fallback of the
  // drawing functions.
  if (!moods.count(l.mood)) throw std::runtime_error("portrait mood must be sad, neutral, happy or surprised");
  return l;
}

// Adds the space before extra itself, unlike Path in CourtFigures.cpp, so extra is passed without
// one.
std::string P(const std::string& d, const std::string& fill, const std::string& extra = {}) {
  return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}

// Returns bare attributes with no leading space; callers that build a tag by hand must put one in
// front.
std::string Outline(double w = 3) {
  return "stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + Num(w) + "\" stroke-linejoin=\"round\"";
}

std::string Blossom(double x, double y, double r, const std::string& petal = "#F39C12",
                    const std::string& inner = "#F8C146") {
  // The flower is laid out around the origin and scaled by r / 10. Its outer petals reach 6.2 +
  // 4.4 = 10.6 units, so r = 10 covers slightly more than a radius of 10.
  std::string s = "<g transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(r / 10) + ")\">";
  for (int i = 0; i < 12; ++i) {
    s += "<ellipse cx=\"0\" cy=\"-6.2\" rx=\"2.9\" ry=\"4.4\" fill=\"" + petal + "\" transform=\"rotate(" +
         Num(i * 30) + ")\"/>";
  }
  // Nine petals at 40 degrees, started at 15 so the first falls midway between outer petals at 0
  // and 30.
  for (int i = 0; i < 9; ++i) {
    s += "<ellipse cx=\"0\" cy=\"-3.6\" rx=\"2.3\" ry=\"3.2\" fill=\"" + inner + "\" transform=\"rotate(" +
         Num(i * 40 + 15) + ")\"/>";
  }
  return s + "<circle r=\"2.4\" fill=\"#B4531A\"/></g>";
}

// Hair that hangs behind the head and shoulders.
std::string HairBack(const Look& l) {
  // Long hair, braids and a bun have a part behind the head here and a fringe from HairFront. The
  // other styles leave this function with an empty string.
  if (l.hair == "long") {
    return P(
        "M58,120 C50,170 52,230 40,262 C70,268 90,250 96,220 L144,220 C150,250 170,268 200,262 C188,230 190,170 "
        "182,120 "
        "C178,70 150,52 120,52 C90,52 62,70 58,120 Z",
        l.hairColor, Outline(2.5));
  }
  if (l.hair == "braids") {
    std::string s = P("M60,118 C56,86 80,56 120,56 C160,56 184,86 180,118 Z", l.hairColor, Outline(2.5));
    for (double x : {62.0, 178.0}) {
      // Centres run from y 150 to 230 in steps of 20. The links are 24 high, so neighbours overlap
      // by 4 and read as a plait; the last ends at 242, where the blossom begins.
      for (int i = 0; i < 5; ++i) {
        s += "<ellipse cx=\"" + Num(x) + "\" cy=\"" + Num(150 + i * 20) + "\" rx=\"11\" ry=\"12\" fill=\"" +
             l.hairColor + "\" " + Outline(2) + "/>";
      }
      s += Blossom(x, 252, 9, "#D9466F", "#FF9BB5");
    }
    return s;
  }
  if (l.hair == "bun") {
    // The circle spans y 24 to 76. The head, drawn later, covers its lower part and leaves the
    // knot standing above.
    return "<circle cx=\"120\" cy=\"50\" r=\"26\" fill=\"" + l.hairColor + "\" " + Outline(2.5) + "/>";
  }
  return {};
}

// Draws neck, shoulders and outfit in that order. The shoulders cover the foot of the neck, and
// the head, added later by PortraitSvg, covers its top.
std::string Body(const Look& l) {
  const std::string& c = l.outfitColor;
  const std::string& c2 = l.outfitColor2;
  std::string s;
  // Neck: bone vertebrae for skulls, skin otherwise.
  if (l.face == "skull") {
    s += "<rect x=\"108\" y=\"188\" width=\"24\" height=\"40\" rx=\"6\" fill=\"#E2D0B0\" " + Outline(2.5) + "/>";
    s += "<path d=\"M110,204 L130,204 M110,216 L130,216\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"2\"/>";
  } else if (l.face == "skin") {
    s += "<rect x=\"104\" y=\"186\" width=\"32\" height=\"42\" rx=\"8\" fill=\"" + l.skin + "\" " + Outline(2.5) + "/>";
  }
  // The same silhouette serves clothes and fur. It ends at y 300, the lower edge of the box.
  const std::string shoulders = "M26,300 C30,246 68,222 120,220 C172,222 210,246 214,300 Z";
  if (l.face == "dog") {
    s += P(shoulders, l.skin, Outline(3));
    s += P("M80,300 C84,262 100,244 120,242 C140,244 156,262 160,300 Z", "#8A81A3", "opacity=\".6\"");
    // A dog has fur and a chest patch, so the outfit and its colours are not used.
    return s;
  }
  s += P(shoulders, c, Outline(3));
  // Translucent black shades the left side whatever the outfit colour is. An outfit name that
  // matches none of the branches below leaves just these plain shoulders.
  s += P("M26,300 C30,246 68,222 120,220 C92,232 72,262 68,300 Z", "#000000", "opacity=\".14\"");
  if (l.outfit == "shirt") {
    s += P("M96,224 L120,256 L144,224 C136,221 128,220 120,220 C112,220 104,221 96,224 Z", "#FFF8EA", Outline(2.5));
    s += "<circle cx=\"120\" cy=\"270\" r=\"3.5\" fill=\"" + c2 +
         "\"/><circle cx=\"120\" cy=\"288\" r=\"3.5\" fill=\"" + c2 + "\"/>";
  } else if (l.outfit == "charro") {
    // The white shirt goes first and the two jacket fronts over it, leaving a V open. The second
    // colour is kept for stitching and buttons.
    s += P("M92,226 L120,290 L148,226 C138,222 130,221 120,221 C110,221 102,222 92,226 Z", "#FFF8EA", Outline(2.5));
    s += P("M92,226 L120,290 L104,300 L70,300 C74,262 80,238 92,226 Z", c, Outline(2));
    s += P("M148,226 L120,290 L136,300 L170,300 C166,262 160,238 148,226 Z", c, Outline(2));
    s += "<path d=\"M90,240 C80,256 78,276 80,298 M150,240 C160,256 162,276 160,298\" fill=\"none\" stroke=\"" + c2 +
         "\" stroke-width=\"3\" stroke-dasharray=\"2 5\" stroke-linecap=\"round\"/>";
    // Left and right buttons mirror each other about x = 120: 88 and 152, then 85 and 155, then 82
    // and 158, at y 256, 270 and 284.
    for (int i = 0; i < 3; ++i) {
      s += "<circle cx=\"" + Num(88 - i * 3) + "\" cy=\"" + Num(256 + i * 14) + "\" r=\"3.5\" fill=\"" + c2 + "\" " +
           Outline(1) + "/>";
      s += "<circle cx=\"" + Num(152 + i * 3) + "\" cy=\"" + Num(256 + i * 14) + "\" r=\"3.5\" fill=\"" + c2 + "\" " +
           Outline(1) + "/>";
    }
  } else if (l.outfit == "suit") {
    s += P("M100,224 L120,262 L140,224 C134,221 127,220 120,220 C113,220 106,221 100,224 Z", "#FFF8EA", Outline(2.5));
    // The lapels take the second colour, while the jacket is the shoulders already filled with the
    // first.
    s += P("M100,224 L120,262 L108,300 L84,300 C84,268 90,240 100,224 Z", c2, Outline(2));
    s += P("M140,224 L120,262 L132,300 L156,300 C156,268 150,240 140,224 Z", c2, Outline(2));
  } else if (l.outfit == "poncho") {
    for (int i = 0; i < 3; ++i) {
      // Stripes at y 246, 264 and 282, each 8 wider than the one above to follow the slope of the
      // shoulders. The middle one has a fixed colour, the others the second outfit colour.
      const double y = 246 + i * 18;
      s += "<path d=\"M" + Num(40 - i * 4) + "," + Num(y) + " L" + Num(200 + i * 4) + "," + Num(y) + "\" stroke=\"" +
           (i % 2 ? std::string("#2EA7A0") : c2) + "\" stroke-width=\"6\" stroke-dasharray=\"10 6\"/>";
    }
    s += P("M98,222 C104,236 136,236 142,222 C134,220 106,220 98,222 Z", "#000000", "opacity=\".25\"");
  } else if (l.outfit == "dress") {
    s += P("M84,228 C96,250 144,250 156,228 C146,222 94,222 84,228 Z", "#FFF8EA", Outline(2.5));
    for (int i = 0; i < 7; ++i) {
      // The beads follow the neckline in three heights: the two ends at y 232, the middle one at
      // 244 and the rest at 240.
      s += "<circle cx=\"" + Num(88 + i * 10.7) + "\" cy=\"" +
           Num(236 + (i == 0 || i == 6 ? -4
                      : i == 3         ? 8
                                       : 4)) +
           "\" r=\"4\" fill=\"" + c2 + "\"/>";
    }
  } else if (l.outfit == "shawl") {
    // The wrap covers most of the garment, so the first outfit colour returns as a dashed thread
    // on it.
    s += P("M34,262 C60,236 90,228 120,258 C150,228 180,236 206,262 L214,300 L26,300 Z", c2, Outline(2.5));
    s += "<path d=\"M40,280 L200,280\" stroke=\"" + c + "\" stroke-width=\"4\" stroke-dasharray=\"3 5\"/>";
  } else if (l.outfit == "robe") {
    s += P("M102,222 L120,300 L138,222 Z", c2, Outline(2));
  }
  return s;
}

// Draws the head with its decorations, eyes, nose and mouth, but no brows: PortraitSvg adds those
// afterwards.
std::string SugarSkull(const Look& l) {
  const std::string path =
      "M120,58 C160,58 186,88 186,124 C186,148 176,162 166,170 C164,186 154,198 140,200 L100,200 "
      "C86,198 76,186 74,170 C64,162 54,148 54,124 C54,88 80,58 120,58 Z";
  std::string s = P(path, l.skin, Outline(3.5));
  s += P("M74,170 C64,162 54,148 54,124 C54,100 64,80 80,70 C70,92 70,140 90,176 Z", "#000000", "opacity=\".07\"");
  // Sugar decorations: a forehead flower, dots around the eyes, swirls on the cheeks.
  s += Blossom(120, 86, 10, l.sugar, "#FFFFFF");
  for (int i = 0; i < 7; ++i) {
    // Angles from 0.15 to 0.85 of a half turn place seven dots on an arc above each eye. The
    // middle dot, i = 3, is at a quarter turn and so at (96, 103) for the left eye; the right eye
    // uses the opposite sign of the cosine to mirror it.
    const double a = 3.1416 * (0.15 + 0.7 * i / 6.0);
    s += "<circle cx=\"" + Num(96 - 27 * std::cos(a)) + "\" cy=\"" + Num(128 - 25 * std::sin(a)) +
         "\" r=\"2.6\" fill=\"" + l.sugar + "\"/>";
    s += "<circle cx=\"" + Num(144 + 27 * std::cos(a)) + "\" cy=\"" + Num(128 - 25 * std::sin(a)) +
         "\" r=\"2.6\" fill=\"" + l.sugar + "\"/>";
  }
  s += "<path d=\"M66,148 q6,-8 12,0 q6,8 12,0 M150,148 q6,-8 12,0 q6,8 12,0\" fill=\"none\" stroke=\"#D9466F\" "
       "stroke-width=\"2.5\" "
       "stroke-linecap=\"round\"/>";
  // Eye sockets with friendly eyes.
  for (double x : {96.0, 144.0}) {
    // The dark socket is drawn for all moods and grows from 17 to 19 in height radius for
    // surprise. The eye itself goes on top of it.
    s += "<ellipse cx=\"" + Num(x) + "\" cy=\"128\" rx=\"19\" ry=\"" + (l.mood == "surprised" ? "19" : "17") +
         "\" fill=\"" + std::string(kInk) + "\"/>";
    if (l.mood == "happy") {
      s += "<path d=\"M" + Num(x - 10) + ",131 Q" + Num(x) + ",118 " + Num(x + 10) + ",131\" fill=\"none\" stroke=\"" +
           l.eyes + "\" stroke-width=\"4.5\" stroke-linecap=\"round\"/>";
    } else {
      // A sad eye sits 3 lower. The highlight moves by the same amount, so it keeps its place on
      // the iris.
      s += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(l.mood == "sad" ? 132 : 129) + "\" r=\"8\" fill=\"" + l.eyes +
           "\"/>";
      s += "<circle cx=\"" + Num(x + 3) + "\" cy=\"" + Num(l.mood == "sad" ? 129 : 126) +
           "\" r=\"3\" fill=\"#FFFFFF\"/>";
    }
    // A tear below each eye, from y 150 to 162.
    if (l.mood == "sad") {
      s += P("M" + Num(x) + ",150 C" + Num(x + 4) + ",157 " + Num(x + 4) + ",161 " + Num(x) + ",162 C" + Num(x - 4) +
                 ",161 " + Num(x - 4) + ",157 " + Num(x) + ",150 Z",
             "#7FD8F5", "stroke=\"#2D7FB8\" stroke-width=\"1.2\"");
    }
  }
  s += P("M120,146 C126,152 128,160 124,164 L116,164 C112,160 114,152 120,146 Z", kInk);
  // Mouth and stitched teeth.
  std::string mouth;
  // y grows downwards, so a control point below the ends makes a smile: ends at 174 and control at
  // 194 put the middle at 184. The sad mouth has its control above the ends.
  if (l.mood == "happy")
    mouth = "M92,174 Q120,194 148,174";
  else if (l.mood == "sad")
    mouth = "M96,184 Q120,172 144,184";
  else if (l.mood == "surprised")
    mouth = "M106,178 Q120,192 134,178 Q120,168 106,178";
  else
    mouth = "M96,178 Q120,184 144,178";
  s += "<path d=\"" + mouth + "\" fill=\"none\" stroke=\"" + std::string(kInk) +
       "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
  // An open, surprised mouth has no stitches. The others get five, at x = 102 to 138 in steps of
  // 9.
  if (l.mood != "surprised") {
    for (int i = 0; i < 5; ++i) {
      const double x = 102 + i * 9;
      // Moves the stitches along with the curve of the mouth: y is 178, 181, 182, 181, 178 when
      // happy and 180, 178, 177, 178, 180 when sad. A change to a mouth curve needs matching
      // values here.
      const double y = l.mood == "happy" ? 178 + (i == 2             ? 4
                                                  : i == 1 || i == 3 ? 3
                                                                     : 0)
                       : l.mood == "sad" ? 180 - (i == 2             ? 3
                                                  : i == 1 || i == 3 ? 2
                                                                     : 0)
                                         : 180;
      s += "<path d=\"M" + Num(x) + "," + Num(y - 5) + " L" + Num(x) + "," + Num(y + 5) + "\" stroke=\"" +
           std::string(kInk) + "\" stroke-width=\"2\" stroke-linecap=\"round\"/>";
    }
  }
  return s;
}

// Draws a pair of brows centred at x = 96 and 144 around height y, which each face picks for its
// own forehead. The shape follows the mood and the caller chooses the colour.
std::string Brows(const Look& l, double y, const std::string& color) {
  std::string s;
  // side is -1 for the left brow and 1 for the right. The sad brow uses it to mirror its slant,
  // with the inner end higher: for y = 104 the left one runs from (108, 98) down to (86, 106).
  for (int side : {-1, 1}) {
    const double x = 120 + side * 24;
    std::string d;
    if (l.mood == "sad")
      d = "M" + Num(x - side * 12) + "," + Num(y - 6) + " L" + Num(x + side * 10) + "," + Num(y + 2);
    else if (l.mood == "surprised")
      d = "M" + Num(x - 12) + "," + Num(y - 4) + " Q" + Num(x) + "," + Num(y - 14) + " " + Num(x + 12) + "," +
          Num(y - 4);
    else if (l.mood == "happy")
      d = "M" + Num(x - 12) + "," + Num(y + 1) + " Q" + Num(x) + "," + Num(y - 8) + " " + Num(x + 12) + "," +
          Num(y + 1);
    else
      d = "M" + Num(x - 12) + "," + Num(y) + " L" + Num(x + 12) + "," + Num(y - 2 * side * 0);
    s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"" + (l.old ? "6" : "4.5") +
         "\" stroke-linecap=\"round\"/>";
  }
  return s;
}

// Ears, cheeks and features are added after the head ellipse because they lie on top of it. This
// face draws its own brows and does not use the eye colour.
std::string SkinFace(const Look& l) {
  std::string s = "<ellipse cx=\"120\" cy=\"132\" rx=\"58\" ry=\"66\" fill=\"" + l.skin + "\" " + Outline(3.5) + "/>";
  s += "<ellipse cx=\"64\" cy=\"136\" rx=\"9\" ry=\"14\" fill=\"" + l.skin + "\" " + Outline(3) + "/>";
  s += "<ellipse cx=\"176\" cy=\"136\" rx=\"9\" ry=\"14\" fill=\"" + l.skin + "\" " + Outline(3) + "/>";
  s += "<circle cx=\"86\" cy=\"156\" r=\"10\" fill=\"#E8806E\" opacity=\".35\"/><circle cx=\"154\" cy=\"156\" r=\"10\" "
       "fill=\"#E8806E\" opacity=\".35\"/>";
  for (double x : {96.0, 144.0}) {
    // A happy face has closed, arched eyes; in the other moods they are open, and taller when
    // surprised.
    if (l.mood == "happy") {
      s += "<path d=\"M" + Num(x - 9) + ",134 Q" + Num(x) + ",124 " + Num(x + 9) + ",134\" fill=\"none\" stroke=\"" +
           std::string(kInk) + "\" stroke-width=\"4.5\" stroke-linecap=\"round\"/>";
    } else {
      s += "<ellipse cx=\"" + Num(x) + "\" cy=\"132\" rx=\"7\" ry=\"" + (l.mood == "surprised" ? "10" : "8") +
           "\" fill=\"" + std::string(kInk) + "\"/><circle cx=\"" + Num(x + 2.5) +
           "\" cy=\"129\" r=\"2.4\" fill=\"#FFFFFF\"/>";
    }
  }
  // Pale brows for an old character replace the hair colour, in the same shade that Beard uses.
  s += Brows(l, 112, l.old ? "#E8E2D8" : l.hairColor);
  s += "<path d=\"M120,140 Q114,156 118,160 Q122,162 126,158\" fill=\"none\" stroke=\"" + std::string(kInk) +
       "\" stroke-width=\"2.5\" stroke-linecap=\"round\" opacity=\".6\"/>";
  std::string mouth = l.mood == "happy"       ? "M100,172 Q120,190 140,172"
                      : l.mood == "sad"       ? "M104,182 Q120,172 136,182"
                      : l.mood == "surprised" ? "M112,176 Q120,190 128,176 Q120,168 112,176"
                                              : "M106,178 Q120,182 134,178";
  // Happy and surprised mouths are open and get a fill, which SVG closes with a straight line
  // between the ends of the curve. On the other two a fill would show as a sliver, so they are
  // just strokes.
  s += "<path d=\"" + mouth + "\" fill=\"" + (l.mood == "happy" || l.mood == "surprised" ? "#8E2A3A" : "none") +
       "\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
  if (l.old) {
    s += "<path d=\"M76,118 q6,4 12,0 M152,118 q6,4 12,0 M84,168 q4,6 2,12 M156,168 q-4,6 -2,12\" fill=\"none\" "
         "stroke=\"" +
         std::string(kInk) + "\" stroke-width=\"1.6\" opacity=\".45\"/>";
  }
  return s;
}

// The ears come before the head, which covers their roots; then muzzle, nose and mouth stack up on
// the head. Apart from the fur, the colours are fixed, and hair and eye colours have no effect.
std::string DogFace(const Look& l) {
  std::string s;
  s += P("M70,96 C52,60 56,34 66,26 C80,40 92,62 96,84 Z", l.skin, Outline(3));
  s += P("M170,96 C188,60 184,34 174,26 C160,40 148,62 144,84 Z", l.skin, Outline(3));
  s += P("M72,90 C66,70 66,50 68,40 C76,52 84,66 88,82 Z M168,90 C174,70 174,50 172,40 C164,52 156,66 152,82 Z",
         "#D9466F", "opacity=\".5\"");
  s += "<ellipse cx=\"120\" cy=\"132\" rx=\"56\" ry=\"60\" fill=\"" + l.skin + "\" " + Outline(3.5) + "/>";
  s += "<ellipse cx=\"120\" cy=\"168\" rx=\"34\" ry=\"26\" fill=\"#8A81A3\" " + Outline(3) + "/>";
  s += "<ellipse cx=\"120\" cy=\"152\" rx=\"12\" ry=\"8\" fill=\"" + std::string(kInk) + "\"/>";
  // Sad eyes drop by 4, with their highlights. Surprise changes the brows but neither the eyes nor
  // the mouth of a dog.
  for (double x : {98.0, 142.0}) {
    s += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(l.mood == "sad" ? 124 : 120) + "\" r=\"8\" fill=\"" +
         std::string(kInk) + "\"/><circle cx=\"" + Num(x + 2.5) + "\" cy=\"" + Num(l.mood == "sad" ? 121 : 117) +
         "\" r=\"2.6\" fill=\"#FFFFFF\"/>";
  }
  s += Brows(l, 104, "#3A3352");
  if (l.mood == "happy") {
    s += P("M108,172 C108,194 132,194 132,172 Z", "#E8606E", Outline(2.5));
    s += "<path d=\"M98,166 Q120,180 142,166\" fill=\"none\" stroke=\"" + std::string(kInk) +
         "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
  } else {
    s += "<path d=\"" + std::string(l.mood == "sad" ? "M104,178 Q120,168 136,178" : "M104,172 Q120,178 136,172") +
         "\" fill=\"none\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
  }
  // Collar with a tag.
  s += "<path d=\"M82,202 Q120,220 158,202\" fill=\"none\" stroke=\"#D9333F\" stroke-width=\"10\" "
       "stroke-linecap=\"round\"/>";
  // The tag hangs at the lowest part of the collar. Both are drawn for every dog, over the chin
  // and chest.
  s += "<circle cx=\"120\" cy=\"220\" r=\"9\" fill=\"#FFD36B\" " + Outline(2) + "/>";
  return s;
}

std::string HairFront(const Look& l) {
  // Four styles share one fringe; what sets "long", "braids" and "bun" apart is the part from
  // HairBack.
  if (l.hair == "short" || l.hair == "long" || l.hair == "braids" || l.hair == "bun") {
    // The skull has its own fringe, which stops at y 82 in the middle instead of 92 and leaves
    // most of the forehead flower at y 86 in view.
    if (l.face == "skull")
      return P("M66,104 C70,72 92,58 120,58 C148,58 170,72 174,104 C160,86 142,80 120,82 C98,80 80,86 66,104 Z",
               l.hairColor, Outline(2.5));
    return P("M62,118 C62,76 88,62 120,62 C152,62 178,76 178,118 C166,96 146,90 120,92 C94,90 74,96 62,118 Z",
             l.hairColor, Outline(2.5));
  }
  if (l.hair == "curly") {
    std::string s;
    for (int i = 0; i < 9; ++i) {
      // Nine curls on an arch from ear to ear, with the middle one at (120, 60). They are about 20
      // apart with a radius of 16, so they overlap without gaps.
      const double a = 3.1416 * (0.05 + 0.9 * i / 8.0);
      s += "<circle cx=\"" + Num(120 - 62 * std::cos(a)) + "\" cy=\"" + Num(112 - 52 * std::sin(a)) +
           "\" r=\"16\" fill=\"" + l.hairColor + "\" " + Outline(2.5) + "/>";
    }
    return s;
  }
  return {};
}

std::string Beard(const Look& l) {
  // Old age overrides the hair colour here, as it does for the brows.
  const std::string c = l.old ? "#E8E2D8" : l.hairColor;
  if (l.beard == "moustache") {
    return P(
        "M92,170 C100,160 114,160 120,166 C126,160 140,160 148,170 C140,174 128,172 120,170 C112,172 100,174 92,170 Z",
        c, Outline(2));
  }
  if (l.beard == "beard") {
    // The full beard is two shapes: the beard, whose inner edge dips to y 186 so the middle of the
    // mouth stays in view, and the same moustache as above on top of it.
    return P("M66,150 C70,200 96,222 120,222 C144,222 170,200 174,150 C160,176 140,186 120,186 C100,186 80,176 66,150 "
             "Z",
             c, Outline(2.5)) +
           P("M92,170 C100,160 114,160 120,166 C126,160 140,160 148,170 C140,174 128,172 120,170 C112,172 100,174 "
             "92,170 Z",
             c, Outline(2));
  }
  if (l.beard == "goatee") return P("M108,190 C110,208 130,208 132,190 Z", c, Outline(2));
  return {};
}

// Returns an empty string for "none", for an unknown name and for "mask", which Mask draws
// instead. PortraitSvg places "hood" and "veil" behind the body and the other hats over the hair.
std::string Hat(const Look& l) {
  const std::string& c = l.hatColor;
  const std::string& c2 = l.hatColor2;
  if (l.hat == "sombrero") {
    // Brim first, then the crown of the hat over it, so the crown appears to stand on the brim. At
    // a radius of 112 the brim spans x 8 to 232, close to the full width of the box.
    std::string s = "<ellipse cx=\"120\" cy=\"78\" rx=\"112\" ry=\"24\" fill=\"" + c + "\" " + Outline(3) + "/>";
    s += "<ellipse cx=\"120\" cy=\"78\" rx=\"100\" ry=\"17\" fill=\"none\" stroke=\"" + c2 +
         "\" stroke-width=\"3\" stroke-dasharray=\"4 6\"/>";
    s += P("M80,76 C80,30 96,12 120,12 C144,12 160,30 160,76 Z", c, Outline(3));
    s += "<path d=\"M82,62 C100,68 140,68 158,62\" fill=\"none\" stroke=\"" + c2 + "\" stroke-width=\"7\"/>";
    s += Blossom(120, 40, 8, c2, "#FFFFFF");
    return s;
  }
  if (l.hat == "straw") {
    // The straw has a fixed colour; the first hat colour goes to the band and the second is not
    // used.
    std::string s = "<ellipse cx=\"120\" cy=\"80\" rx=\"84\" ry=\"18\" fill=\"#E9C46A\" " + Outline(3) + "/>";
    s += P("M86,78 C86,44 100,32 120,32 C140,32 154,44 154,78 Z", "#E9C46A", Outline(3));
    s += "<path d=\"M87,66 C104,72 136,72 153,66\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"8\"/>";
    s += "<path d=\"M44,80 L196,80 M96,46 L144,46\" stroke=\"#B8862E\" stroke-width=\"1.5\" opacity=\".6\"/>";
    return s;
  }
  if (l.hat == "flowers") {
    std::string s;
    const char* petals[] = {"#F39C12", "#D9466F", "#F39C12", "#9B6BD6", "#F39C12", "#D9466F", "#F39C12"};
    for (int i = 0; i < 7; ++i) {
      // Seven blossoms on an arch over the head. The middle one, i = 3, sits at the top at (120,
      // 54) and is larger than its neighbours.
      const double a = 3.1416 * (0.08 + 0.84 * i / 6.0);
      // The inner colour depends on the first hex digit of the petal colour: "#F39C12" gets gold,
      // the others pink. A new petal colour starting with F would get gold too.
      s += Blossom(120 - 66 * std::cos(a), 104 - 50 * std::sin(a), i == 3 ? 17 : 13, petals[i],
                   petals[i][1] == 'F' ? "#F8C146" : "#FFD6E4");
    }
    return s;
  }
  if (l.hat == "feathers") {
    std::string s;
    const char* colors[] = {"#2EA7A0", "#D9466F", "#F39C12", "#9B6BD6", "#F39C12", "#D9466F", "#2EA7A0"};
    for (int i = 0; i < 7; ++i) {
      // The feathers fan out from -54 to 54 degrees in steps of 18, turning about their common
      // foot at (120, 96). The headband drawn afterwards hides that foot.
      const double turn = -54 + i * 18;
      s += "<g transform=\"rotate(" + Num(turn) + " 120 96)\">" +
           P("M120,96 C108,70 110,34 120,8 C130,34 132,70 120,96 Z", colors[i], Outline(2.5)) +
           "<path d=\"M120,92 L120,16\" stroke=\"" + std::string(kInk) + "\" stroke-width=\"1.5\" opacity=\".5\"/></g>";
    }
    s += P("M62,100 C80,84 160,84 178,100 L176,112 C158,98 82,98 64,112 Z", c2, Outline(2.5));
    for (int i = 0; i < 5; ++i)
      s += "<circle cx=\"" + Num(84 + i * 18) + "\" cy=\"" + Num(97 + (i == 2 ? -3 : 0)) + "\" r=\"3.5\" fill=\"" + c +
           "\"/>";
    return s;
  }
  if (l.hat == "top") {
    std::string s = "<ellipse cx=\"120\" cy=\"70\" rx=\"62\" ry=\"12\" fill=\"" + c + "\" " + Outline(3) + "/>";
    s += P("M86,68 L90,4 L150,4 L154,68 Z", c, Outline(3));
    s += "<path d=\"M88,54 L152,54\" stroke=\"" + c2 + "\" stroke-width=\"8\"/>";
    s += Blossom(142, 52, 9);
    return s;
  }
  if (l.hat == "cap") {
    std::string s = P("M64,100 C64,62 90,46 120,46 C150,46 176,62 176,100 Z", c, Outline(3));
    // The peak points to the right and takes the second hat colour, as does the button.
    s += P("M150,96 C176,90 200,94 210,104 C190,108 170,106 148,104 Z", c2, Outline(2.5));
    s += "<circle cx=\"120\" cy=\"48\" r=\"6\" fill=\"" + c2 + "\" " + Outline(2) + "/>";
    return s;
  }
  if (l.hat == "bandana") {
    std::string s = P("M60,108 C60,66 88,52 120,52 C152,52 180,66 180,108 C160,96 80,96 60,108 Z", c, Outline(3));
    // The loose end sticks out to the right of the head. The dots below follow the curve of the
    // cloth at y 78, 73, 70, 73 and 78.
    s += P("M172,92 C186,96 196,108 198,122 C188,116 180,112 170,106 Z", c, Outline(2.5));
    for (int i = 0; i < 5; ++i)
      s += "<circle cx=\"" + Num(86 + i * 17) + "\" cy=\"" +
           Num(78 - (i == 2             ? 8
                     : i == 1 || i == 3 ? 5
                                        : 0)) +
           "\" r=\"3\" fill=\"#FFFFFF\"/>";
    return s;
  }
  if (l.hat == "hood") {
    // One closed outline runs up the outside and back down the inside, forming an arch that frames
    // the head. Body and face are painted over its inner edge later.
    return P(
        "M40,300 C40,200 44,120 60,84 C74,50 96,34 120,34 C144,34 166,50 180,84 C196,120 200,200 200,300 L176,300 "
        "C178,220 176,150 166,120 C156,90 140,74 120,74 C100,74 84,90 74,120 C64,150 62,220 64,300 Z",
        c, Outline(3));
  }
  if (l.hat == "veil") {
    // The same kind of arch as the hood, but slightly see-through, so hair from HairBack shows
    // through it.
    return P("M48,290 C42,200 50,120 66,86 C80,56 98,44 120,44 C142,44 160,56 174,86 C190,120 198,200 192,290 L170,290 "
             "C176,210 172,150 162,120 C152,92 138,80 120,80 C102,80 88,92 78,120 C68,150 64,210 70,290 Z",
             "#FFFFFF", "fill-opacity=\".82\" " + Outline(2.5)) +
           Blossom(120, 50, 14, "#F39C12", "#F8C146");
  }
  if (l.hat == "crown") {
    // The metal is a fixed gold; the hat colours fill the stones, the first in the middle and the
    // second at the sides.
    std::string s = P("M72,92 L66,36 L92,62 L120,24 L148,62 L174,36 L168,92 Z", "#F5B332", Outline(3));
    s += "<rect x=\"70\" y=\"84\" width=\"100\" height=\"14\" rx=\"4\" fill=\"#F5B332\" " + Outline(3) + "/>";
    s += "<circle cx=\"120\" cy=\"91\" r=\"5\" fill=\"" + c + "\"/><circle cx=\"92\" cy=\"91\" r=\"3.5\" fill=\"" + c2 +
         "\"/><circle cx=\"148\" cy=\"91\" r=\"3.5\" fill=\"" + c2 + "\"/>";
    return s;
  }
  return {};
}

// A luchador mask over the whole head, drawn instead of the face's decorations.
std::string Mask(const Look& l) {
  // The mask has no colours of its own in the JSON: it takes the two hat colours, and skin and eye
  // colours do not show.
  const std::string& c = l.hatColor;
  const std::string& c2 = l.hatColor2;
  std::string s =
      P("M120,56 C162,56 186,88 186,126 C186,166 162,200 120,200 C78,200 54,166 54,126 C54,88 78,56 120,56 Z", c,
        Outline(3.5));
  s += P("M120,60 C128,80 128,96 120,110 C112,96 112,80 120,60 Z", c2, Outline(2));
  // Multiplying the offsets by side mirrors the eye patch about x = 120. Each patch is followed by
  // a light eye opening and the eye, so the order matters.
  for (int side : {-1, 1}) {
    const double x = 120 + side * 26;
    s += "<path d=\"M" + Num(x - side * 20) + ",112 C" + Num(x) + ",96 " + Num(x + side * 26) + ",104 " +
         Num(x + side * 28) + ",124 C" + Num(x + side * 16) + ",150 " + Num(x - side * 10) + ",146 " +
         Num(x - side * 20) + ",112 Z\" fill=\"" + c2 + "\" " + Outline(2.5) + "/>";
    s += "<ellipse cx=\"" + Num(x) + "\" cy=\"126\" rx=\"14\" ry=\"12\" fill=\"#FFF8EA\" " + Outline(2.5) + "/>";
    if (l.mood == "happy") {
      s += "<path d=\"M" + Num(x - 7) + ",129 Q" + Num(x) + ",120 " + Num(x + 7) + ",129\" fill=\"none\" stroke=\"" +
           std::string(kInk) + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
    } else {
      s += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(l.mood == "sad" ? 130 : 127) + "\" r=\"6\" fill=\"" +
           std::string(kInk) + "\"/>";
    }
  }
  s += Brows(l, 104, kInk);
  // A surprised mask shares the neutral mouth and shows its mood in the brows alone.
  std::string mouth = l.mood == "happy" ? "M100,168 Q120,188 140,168 Q120,176 100,168 Z"
                      : l.mood == "sad" ? "M104,180 Q120,168 136,180 Q120,176 104,180 Z"
                                        : "M104,172 Q120,182 136,172 Q120,170 104,172 Z";
  // The light opening goes under the mouth, which is painted on it.
  s += "<ellipse cx=\"120\" cy=\"174\" rx=\"24\" ry=\"14\" fill=\"#FFF8EA\" " + Outline(2.5) + "/>";
  s += P(mouth, "#8E2A3A", Outline(2));
  return s;
}

// Adds accessories in a fixed order, independent of the JSON, so a medal lies over a necklace and
// a scarf over a bow tie. Names without a branch here are ignored.
std::string Extras(const Look& l) {
  std::string s;
  if (l.extras.count("cape")) {
    s += P("M30,300 C34,262 50,236 76,228 L60,300 Z M210,300 C206,262 190,236 164,228 L180,300 Z", l.outfitColor2,
           Outline(2.5));
  }
  if (l.extras.count("bowtie")) {
    s += P("M120,228 L96,216 L96,244 Z M120,228 L144,216 L144,244 Z", "#D9333F", Outline(2.5));
    s += "<circle cx=\"120\" cy=\"230\" r=\"6\" fill=\"#D9333F\" " + Outline(2.5) + "/>";
  }
  if (l.extras.count("scarf")) {
    s += P("M86,214 C104,230 136,230 154,214 L160,232 C136,248 104,248 80,232 Z", "#D9333F", Outline(2.5));
    s += P("M140,236 L150,280 L132,276 L128,240 Z", "#D9333F", Outline(2.5));
  }
  if (l.extras.count("necklace")) {
    for (int i = 0; i < 9; ++i) {
      // The beads hang on a parabola that is 0 at both ends and 1 in the middle: bead 0 is at (90,
      // 232), bead 4 at (120, 258) and bead 8 at (150, 232).
      const double t = i / 8.0;
      s += "<circle cx=\"" + Num(90 + 60 * t) + "\" cy=\"" + Num(232 + 26 * (1 - (2 * t - 1) * (2 * t - 1))) +
           "\" r=\"5\" fill=\"" + (i % 2 ? std::string("#F39C12") : std::string("#2EA7A0")) + "\" " + Outline(1.5) +
           "/>";
    }
  }
  if (l.extras.count("medal")) {
    s += P("M108,228 L120,262 L132,228 Z", "#2EA7A0", Outline(2));
    s += "<circle cx=\"120\" cy=\"270\" r=\"13\" fill=\"#F5B332\" " + Outline(2.5) + "/>";
    s += Blossom(120, 270, 7, "#C7650C", "#FFE08A");
  }
  if (l.extras.count("glasses")) {
    // The lenses are centred on the eyes of the skull and skin faces, x = 96 and 144 at y 128.
    s += "<circle cx=\"96\" cy=\"128\" r=\"20\" fill=\"#BFEFFF\" fill-opacity=\".25\" stroke=\"#C7A23A\" "
         "stroke-width=\"4\"/>";
    s += "<circle cx=\"144\" cy=\"128\" r=\"20\" fill=\"#BFEFFF\" fill-opacity=\".25\" stroke=\"#C7A23A\" "
         "stroke-width=\"4\"/>";
    s += "<path d=\"M116,126 Q120,120 124,126 M76,124 L58,116 M164,124 L182,116\" fill=\"none\" stroke=\"#C7A23A\" "
         "stroke-width=\"4\"/>";
  }
  if (l.extras.count("earrings")) {
    s += "<circle cx=\"62\" cy=\"162\" r=\"6\" fill=\"#F5B332\" " + Outline(2) +
         "/><circle cx=\"178\" cy=\"162\" r=\"6\" fill=\"#F5B332\" " + Outline(2) + "/>";
  }
  if (l.extras.count("flower")) s += Blossom(168, 88, 16, "#D9466F", "#FFD6E4");
  if (l.extras.count("marigold")) s += Blossom(70, 92, 15);
  if (l.extras.count("sparkles")) {
    // The first element spells out the tuple type, which lets the others be bare braces. The
    // star's sides are curves with their control point at its centre, which pulls them inwards
    // into four thin points.
    for (const auto& [x, y, r] : {std::tuple{28.0, 60.0, 10.0}, {212.0, 40.0, 8.0}, {206.0, 170.0, 6.0}}) {
      s += "<path d=\"M" + Num(x) + "," + Num(y - r) + " Q" + Num(x) + "," + Num(y) + " " + Num(x + r) + "," + Num(y) +
           " Q" + Num(x) + "," + Num(y) + " " + Num(x) + "," + Num(y + r) + " Q" + Num(x) + "," + Num(y) + " " +
           Num(x - r) + "," + Num(y) + " Q" + Num(x) + "," + Num(y) + " " + Num(x) + "," + Num(y - r) +
           " Z\" fill=\"#FFD36B\"/>";
    }
  }
  return s;
}

}  // namespace

// The order of the calls is the stacking order, with the back hair lowest and the extras on top. w
// and h are the size of the finished document and should be positive.
std::string PortraitSvg(const json& params, double w, double h) {
  const Look l = Parse(params);
  std::string s;
  s += HairBack(l);
  // These two wrap around the head, so they go over the back hair but under body and face.
  if (l.hat == "hood" || l.hat == "veil") s += Hat(l);
  s += Body(l);
  // Tested before the mask, so a dog keeps its own face; since the last hat step also skips
  // "mask", that hat leaves no trace on a dog.
  if (l.face == "dog") {
    s += DogFace(l);
  } else if (l.hat == "mask") {
    s += Mask(l);
  } else if (l.face == "skin") {
    s += SkinFace(l);
  } else {
    s += SugarSkull(l);
    // The other faces draw their brows themselves; here they are a separate step after the skull.
    s += Brows(l, 104, kInk);
  }
  // A mask covers the whole head and a dog has fur, so fringe and beard are left out for both. The
  // back hair is still drawn.
  if (l.hat != "mask" && l.face != "dog") {
    s += HairFront(l);
    s += Beard(l);
  }
  if (l.hat != "hood" && l.hat != "veil" && l.hat != "mask") s += Hat(l);
  s += Extras(l);
  // Children are drawn smaller, standing lower in the frame.
  std::string body = l.child ? "<g transform=\"translate(24 54) scale(.8)\">" + s + "</g>" : s;
  // The 240 x 300 drawing is fitted into the requested box.
  const double scale = std::min(w / kW, h / kH);
  // The smaller of the two ratios keeps the proportions. Spare width is split evenly, while spare
  // height stays above the figure so the shoulders meet the lower edge: a 240 x 400 box gives
  // scale 1 and a shift of 100 down, a 300 x 300 box a shift of 30 to the right.
  body = "<g transform=\"translate(" + Num((w - kW * scale) / 2) + " " + Num(h - kH * scale) + ") scale(" + Num(scale) +
         ")\">" + body + "</g>";
  return svg::Document(w, h, body);
}

}  // namespace atlas
