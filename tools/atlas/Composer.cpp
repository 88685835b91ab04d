/*
 * Turns the JSON layers of a sprite into one image. For each layer, Render works out its box,
 * LayerElement produces a nested SVG element for the layer's kind, Document wraps that with turn,
 * mirroring and shadow, and the canvas draws it at the pixel density of the requested scale.
 * Source files are read through a cache, and the files used are gathered as dependencies; one
 * mutex guards both collections. Elements are built in world units, and pixels come in only at
 * placement.
 */
#include "Composer.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "Canvas.h"
#include "CardFaces.h"
#include "Portraits.h"
#include "Svg.h"

namespace atlas {

namespace fs = std::filesystem;
using nlohmann::json;
using svg::Num;

namespace {

const char* kNs = "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

// The search resumes after the inserted text, so a replacement that contains the searched text,
// such as "a" to "aa", still ends. An empty search string would match everywhere, hence the early
// return.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

// The root <svg> element of a file, without any XML prolog and without width/height,
// so that nested in another document it fills the space given to it.
std::string NestableRoot(const std::string& text, const std::string& what) {
  const auto start = text.find("<svg");
  const auto end = text.rfind("</svg>");
  if (start == std::string::npos || end == std::string::npos) throw std::runtime_error(what + ": no <svg> element");
  // The 6 is the length of "</svg>". Taking the first opening and the last closing tag keeps
  // nested <svg> elements inside the result.
  std::string root = text.substr(start, end + 6 - start);
  const auto tagEnd = root.find('>');
  std::string tag = root.substr(0, tagEnd);
  // Once width and height are gone, the viewBox is what still tells the renderer how to scale the
  // content.
  if (tag.find("viewBox") == std::string::npos) throw std::runtime_error(what + ": the root needs a viewBox");
  // The leading space keeps "stroke-width" from matching. The edits touch only the opening tag, so
  // the same words deeper in the drawing stay as they are.
  for (const char* attr : {" width=\"", " height=\""}) {
    const auto at = tag.find(attr);
    if (at == std::string::npos) continue;
    const auto close = tag.find('"', at + std::strlen(attr));
    if (close != std::string::npos) tag.erase(at, close + 1 - at);
  }
  // tagEnd still indexes the uncut root, so the remainder joins up correctly however much was
  // erased from tag.
  return tag + root.substr(tagEnd);
}

// Leaves out width and height on purpose: like the result of NestableRoot, this element fills the
// viewport it is nested in.
std::string Root(const std::string& viewBox, const std::string& defs, const std::string& body) {
  std::string s = "<svg " + std::string(kNs) + " viewBox=\"" + viewBox + "\">";
  if (!defs.empty()) s += "<defs>" + defs + "</defs>";
  return s + body + "</svg>";
}

// A document of the layer's box size holding `element`, turned and mirrored about the box
// centre by `transform`; filters go on an outer, untransformed group (librsvg filters only
// work on axis-aligned surfaces, and a drop shadow should fall down whatever the turn).
std::string Document(const std::string& element, double bw, double bh, const std::string& transform,
                     const std::string& defs = {}, const std::string& outerAttrs = {}) {
  std::string s = "<svg " + std::string(kNs) + " viewBox=\"0 0 " + Num(bw) + " " + Num(bh) + "\" width=\"" + Num(bw) +
                  "\" height=\"" + Num(bh) + "\">";
  if (!defs.empty()) s += "<defs>" + defs + "</defs>";
  // The outer group carries the filter and the inner one the transform, so the shadow is computed
  // from the element after it has been turned.
  s += "<g" + (outerAttrs.empty() ? std::string() : " " + outerAttrs) + ">";
  if (!transform.empty()) s += "<g transform=\"" + transform + "\">";
  s += element;
  if (!transform.empty()) s += "</g>";
  return s + "</g></svg>";
}

// Paint for a layer: a gradient when "gradient" lists colours (top to bottom, or centre
// outwards with "radial"), else the flat "fill" colour.
std::string Paint(const json& layer, const std::string& id, std::string& defs, const std::string& fallback) {
  // A gradient takes precedence over "fill". Its definition is appended to defs, which the caller
  // must put into the same document, or the returned url(#id) points at nothing.
  if (layer.contains("gradient")) {
    const auto colors = layer.at("gradient").get<std::vector<std::string>>();
    // Besides being a single flat colour, one entry would make the offset below divide by zero.
    if (colors.size() < 2) throw std::runtime_error("gradient needs at least two colours");
    const bool radial = layer.value("radial", false);
    std::string g = radial ? "<radialGradient id=\"" + id + "\" cx=\".5\" cy=\".45\" r=\".6\">"
                           : "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
    for (size_t i = 0; i < colors.size(); ++i) {
      const auto c = svg::Rgb::Parse(colors[i]);
      // Stops are spread evenly from 0 to 1: three colours land at 0, 0.5 and 1.
      g += "<stop offset=\"" + Num(static_cast<double>(i) / (colors.size() - 1)) + "\" stop-color=\"" + c.Hex() +
           "\" stop-opacity=\"" + c.Opacity() + "\"/>";
    }
    g += radial ? "</radialGradient>" : "</linearGradient>";
    defs += g;
    return "url(#" + id + ")";
  }
  return layer.value("fill", fallback);
}

// Gradient references and "none" pass through unchanged. Other paints are parsed as colours and
// their alpha moves into a separate attribute, such as fill-opacity, which is left out when
// practically opaque.
std::string PaintAttrs(const std::string& attr, const std::string& paint) {
  if (paint.rfind("url(", 0) == 0 || paint == "none") return attr + "=\"" + paint + "\"";
  const auto c = svg::Rgb::Parse(paint);
  std::string s = attr + "=\"" + c.Hex() + "\"";
  if (c.a < 0.999) s += " " + attr + "-opacity=\"" + c.Opacity() + "\"";
  return s;
}

// The result starts with a space so it can be appended to other attributes, and is empty when the
// layer has no stroke. widthScale converts world units into the units of the target drawing.
std::string StrokeAttrs(const json& layer, double widthScale) {
  if (!layer.contains("stroke")) return {};
  const double w = layer.value("stroke_width", 1.0) * widthScale;
  return " " + PaintAttrs("stroke", layer.at("stroke").get<std::string>()) + " stroke-width=\"" + Num(w) +
         "\" stroke-linejoin=\"round\"";
}

std::string StarPath(double cx, double cy, double outer, double inner, int points) {
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? inner : outer;
    // Vertices alternate between the outer and inner radius, starting straight up because y grows
    // downwards. Five points give ten vertices, 36 degrees apart.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    d += (i ? " L" : "M") + Num(cx + r * std::cos(a)) + "," + Num(cy + r * std::sin(a));
  }
  return d + " Z";
}

std::string Shape(const json& layer, double bw, double bh) {
  const std::string kind = layer.at("shape").get<std::string>();
  std::string defs;
  const std::string fill = PaintAttrs("fill", Paint(layer, "shape-fill", defs, "#000000"));
  // A stroke_width without a stroke counts as zero, so it does not shrink the shape.
  const double sw = layer.contains("stroke") ? layer.value("stroke_width", 1.0) : 0.0;
  const std::string stroke = StrokeAttrs(layer, 1.0);
  // Half the stroke lies outside a path, so shapes are pulled in by that much to keep the outline
  // within the box.
  const double in = sw / 2;
  const double cx = bw / 2, cy = bh / 2;
  std::string el;
  if (kind == "rect") {
    el = "<rect x=\"" + Num(in) + "\" y=\"" + Num(in) + "\" width=\"" + Num(bw - sw) + "\" height=\"" + Num(bh - sw) +
         "\" rx=\"" + Num(layer.value("radius", 0.0)) + "\" " + fill + stroke + "/>";
  } else if (kind == "circle" || kind == "ellipse") {
    el = "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(bw / 2 - in) + "\" ry=\"" +
         Num((kind == "circle" ? bw : bh) / 2 - in) + "\" " + fill + stroke + "/>";
  } else if (kind == "ring") {
    // A ring is a stroked circle whose radius runs along the middle of the band. In a 40 x 40 box
    // the default thickness is 4 and the radius 18, so the band covers 16 to 20 and just reaches
    // the edge.
    const double t = layer.value("thickness", bw * 0.1);
    el = "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(std::min(bw, bh) / 2 - t / 2) +
         "\" fill=\"none\" " + PaintAttrs("stroke", Paint(layer, "shape-fill", defs, "#000000")) + " stroke-width=\"" +
         Num(t) + "\"/>";
  } else if (kind == "star" || kind == "burst") {
    const int points = layer.value("points", kind == "star" ? 5 : 16);
    const double outer = std::min(bw, bh) / 2 - in;
    const double inner = outer * layer.value("inner", kind == "star" ? 0.45 : 0.8);
    // The star is moved down by 6% of its radius because a five-pointed star reaches a full radius
    // up but only about 0.81 of it down. A burst stays centred.
    el = "<path d=\"" + StarPath(cx, cy + (kind == "star" ? outer * 0.06 : 0), outer, inner, points) + "\" " + fill +
         stroke + "/>";
  } else if (kind == "diamond") {
    el = "<path d=\"M" + Num(cx) + "," + Num(in) + " L" + Num(bw - in) + "," + Num(cy) + " L" + Num(cx) + "," +
         Num(bh - in) + " L" + Num(in) + "," + Num(cy) + " Z\" " + fill + stroke + "/>";
  } else {
    throw std::runtime_error("unknown shape '" + kind + "'");
  }
  return Root("0 0 " + Num(bw) + " " + Num(bh), defs, el);
}

std::string Text(const json& layer, double bw, double bh) {
  std::string defs;
  const std::string fill = PaintAttrs("fill", Paint(layer, "text-fill", defs, "#000000"));
  const double size = layer.value("size", bh * 0.8);
  std::string stroke;
  if (layer.contains("stroke")) {
    // The width is doubled because paint-order puts the fill on top of the stroke and hides its
    // inner half, leaving stroke_width visible outside the letters.
    stroke = " " + PaintAttrs("stroke", layer.at("stroke").get<std::string>()) + " stroke-width=\"" +
             Num(layer.value("stroke_width", 1.0) * 2) + "\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
  }
  // The y value is a baseline, so it is lowered by a share of the font size to make the letters
  // look centred. With a box height of 50, size defaults to 40 and the baseline falls at 25 + 14.4
  // = 39.4.
  const std::string el = "<text x=\"" + Num(bw / 2) + "\" y=\"" + Num(bh / 2 + size * layer.value("baseline", 0.36)) +
                         "\" font-family=\"" + layer.value("font", std::string("DejaVu Sans")) + "\" font-weight=\"" +
                         layer.value("weight", std::string("bold")) + "\" font-size=\"" + Num(size) +
                         "\" text-anchor=\"middle\" " + fill + stroke + ">" +
                         svg::EscapeText(layer.at("text").get<std::string>()) + "</text>";
  return Root("0 0 " + Num(bw) + " " + Num(bh), defs, el);
}

// The filter of a soft drop shadow under a layer.
std::string ShadowFilter(const json& shadow) {
  // A plain true has no settings to read, so it becomes an empty object and the defaults below
  // apply.
  const json s = shadow.is_object() ? shadow : json::object();
  const auto color = svg::Rgb::Parse(s.value("color", std::string("#1A0E2A99")));
  // The blurred, shifted silhouette is filled with the flood colour and merged beneath the
  // original drawing. The filter region reaches 30% beyond the element on each side, and a shadow
  // that goes further is cut off.
  return "<filter id=\"mg-shadow\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\" "
         "color-interpolation-filters=\"sRGB\">"
         "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" +
         Num(s.value("blur", 1.5)) +
         "\"/>"
         "<feOffset dx=\"" +
         Num(s.value("dx", 0.0)) + "\" dy=\"" + Num(s.value("dy", 1.5)) +
         "\" result=\"off\"/>"
         "<feFlood flood-color=\"" +
         color.Hex() + "\" flood-opacity=\"" + color.Opacity() +
         "\"/>"
         "<feComposite in2=\"off\" operator=\"in\"/>"
         "<feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>";
}

// Rotation (degrees, clockwise) and mirroring about the centre of a bw x bh box.
std::string TurnAndFlip(const json& layer, double bw, double bh) {
  // Mirroring is applied before the turn, since SVG works from right to left. An empty result
  // tells Document to leave out the inner group.
  const double turn = layer.value("rotate", 0.0);
  const std::string flip = layer.value("flip", std::string());
  const bool fx = flip.find('x') != std::string::npos, fy = flip.find('y') != std::string::npos;
  if (turn == 0 && !fx && !fy) return {};
  return "translate(" + Num(bw / 2) + " " + Num(bh / 2) + ") rotate(" + Num(turn) + ") scale(" + Num(fx ? -1 : 1) +
         " " + Num(fy ? -1 : 1) + ") translate(" + Num(-bw / 2) + " " + Num(-bh / 2) + ")";
}

}  // namespace

Composer::Composer(std::string assetsDir, std::string nodeModulesDir)
    : assetsDir_(std::move(assetsDir)), icons_(std::move(nodeModulesDir)) {}

// Paths are normalised first, so one file reached by two spellings is stored once. This takes
// mutex_ itself; callers must not already hold it.
void Composer::AddDependency(const std::string& path) {
  std::lock_guard lock(mutex_);
  dependencies_.insert(fs::weakly_canonical(path).string());
}

std::set<std::string> Composer::Dependencies() {
  std::lock_guard lock(mutex_);
  return dependencies_;
}

std::string Composer::ReadSource(const std::string& relativePath) {
  const std::string path = (fs::path(assetsDir_) / relativePath).string();
  {
    std::lock_guard lock(mutex_);
    auto found = files_.find(path);
    if (found != files_.end()) return found->second;
  }
  // The file is read without the lock, so slow disk access does not hold up other threads. Two
  // threads may then read the same file, and emplace keeps whichever text was stored first.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  AddDependency(path);
  std::lock_guard lock(mutex_);
  return files_.emplace(path, text.str()).first->second;
}

// The first matching key decides the kind, in the order tested here, so a layer with both "svg"
// and "text" is drawn as an SVG file. The result is always a nestable <svg> element for a bw x bh
// box.
std::string Composer::LayerElement(const json& layer, double bw, double bh) {
  if (layer.contains("svg")) {
    const std::string file = layer.at("svg").get<std::string>();
    std::string text = ReadSource(file);
    // Held in a named variable because items() refers to the object it was called on, and a
    // temporary could be gone before the loop runs. The replacements change a copy of the text,
    // not the cached source.
    const json replace = layer.value("replace", json::object());
    for (const auto& [from, to] : replace.items()) ReplaceAll(text, from, to.get<std::string>());
    return NestableRoot(text, file);
  }
  if (layer.contains("icon")) {
    const std::string ref = layer.at("icon").get<std::string>();
    AddDependency(icons_.SetFile(ref));
    const Icon icon = icons_.Find(ref);
    std::string defs;
    const std::string paint = Paint(layer, "icon-fill", defs, "#000000");
    std::string body = icon.TransformedBody();
    ReplaceAll(body, "currentColor", paint);
    // One world unit of the box in the icon's own units, for stroke widths.
    const double unit = std::max(icon.width / bw, icon.height / bh);
    std::string group;
    if (layer.contains("stroke")) {
      // Doubled for the same reason as in Text: the fill covers the inner half of the stroke.
      group = "<g" + StrokeAttrs(layer, 2 * unit) + " paint-order=\"stroke\">" + body + "</g>";
    } else {
      group = body;
    }
    return Root(Num(icon.left) + " " + Num(icon.top) + " " + Num(icon.width) + " " + Num(icon.height), defs, group);
  }
  if (layer.contains("shape")) return Shape(layer, bw, bh);
  if (layer.contains("text")) return Text(layer, bw, bh);
  if (layer.contains("card")) {
    const json& c = layer.at("card");
    CardId id{c.at("rank").get<std::string>(), c.at("suit").get<std::string>().at(0), c.value("mark", std::string())};
    // The face is laid out for the box size itself. A bigger box therefore gives a bigger card
    // with the same index size, not an enlarged picture.
    return NestableRoot(CardFaceSvg(ParseCardDesign(c.at("design").get<std::string>()), id, bw, bh), "card");
  }
  if (layer.contains("card_back")) return NestableRoot(CardBackSvg(layer.at("card_back").get<int>(), bw, bh), "back");
  if (layer.contains("joker")) return NestableRoot(JokerSvg(bw, bh), "joker");
  if (layer.contains("blank_card")) return NestableRoot(BlankCardSvg(bw, bh), "blank card");
  if (layer.contains("portrait")) return NestableRoot(PortraitSvg(layer.at("portrait"), bw, bh), "portrait");
  throw std::runtime_error("layer of unknown kind: " + layer.dump());
}

Image Composer::Render(const SpriteDef& sprite, int scale) {
  const double d = sprite.DensityAt(scale);
  Canvas canvas(sprite.PixelWidth(scale), sprite.PixelHeight(scale));
  int index = 0;
  // Layers are drawn in list order, so later ones cover earlier ones.
  for (const json& layer : sprite.layers) {
    const std::string what = "sprite '" + sprite.name + "' layer " + std::to_string(index++);
    try {
      // Without a "box" the layer covers the whole sprite.
      std::array<double, 4> box{0, 0, sprite.width, sprite.height};
      if (layer.contains("box")) {
        const auto b = layer.at("box").get<std::vector<double>>();
        if (b.size() != 4) throw std::runtime_error("box must be [x, y, w, h]");
        box = {b[0], b[1], b[2], b[3]};
      }
      const std::string element = LayerElement(layer, box[2], box[3]);
      const std::string turn = TurnAndFlip(layer, box[2], box[3]);
      // Both true and a settings object switch the shadow on; false counts the same as leaving the
      // key out.
      const bool shadow = layer.contains("shadow") && layer.at("shadow") != false;
      const std::string doc = shadow ? Document(element, box[2], box[3], turn, ShadowFilter(layer.at("shadow")),
                                                "filter=\"url(#mg-shadow)\"")
                                     : Document(element, box[2], box[3], turn);
      Placement where;
      where.x = box[0] * d;
      where.y = box[1] * d;
      where.w = box[2] * d;
      where.h = box[3] * d;
      where.opacity = layer.value("opacity", 1.0);
      canvas.DrawSvg(doc, where, what);
    } catch (const json::exception& e) {
      throw std::runtime_error(what + ": " + e.what());
    }
  }
  return canvas.ToImage();
}

}  // namespace atlas
