/*
 * Turns marked-up text into runs of uniform style. Tokenize cuts the source into literals and
 * recognised tags, Match decides which tags pair up, and Parse walks the tokens with a stack of
 * the tags in force, adding text to the output. Tags left without a partner go through as ordinary
 * text. ParsedRichText keeps the result of one parse, with its character count, until it is
 * invalidated.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/text/Utf8.h"

namespace eng {

namespace {

enum class Tag { Bold, Italic, Underline, Color, Size };

// Refers to the source by offsets, so a tag that finds no partner can be copied out exactly as
// written. color and size carry a value just for opening tags of those kinds.
struct Token {
  enum Kind { Literal, Open, Close } kind = Literal;
  Tag tag = Tag::Bold;
  size_t begin = 0, end = 0;  // source range
  Color color;
  float size = 0;
  bool matched = false;
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // The casts matter: tolower is undefined for a negative char, which bytes of non-ASCII UTF-8 can
  // be.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Strips one pair of identical quotes. Mixed quotes or a lone quote character come back unchanged.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The number must fill the whole value, so "12px" is refused. Zero is refused as well, since a
// run's size of 0 stands for the label's own size.
bool ParseSize(std::string_view v, float& out) {
  v = Unquote(v);
  if (v.empty()) return false;
  const char* end = v.data() + v.size();
  auto [p, ec] = std::from_chars(v.data(), end, out);
  return ec == std::errc() && p == end && out > 0;
}

// Reads the inside of "<...>" into a tag token; false if it is no tag we know.
bool ParseTag(std::string_view inner, Token& t) {
  bool close = !inner.empty() && inner.front() == '/';
  if (close) inner.remove_prefix(1);
  std::string_view name = inner, value;
  size_t eq = inner.find('=');
  if (eq != std::string_view::npos) {
    name = inner.substr(0, eq);
    value = inner.substr(eq + 1);
  }
  t.kind = close ? Token::Close : Token::Open;
  bool hasValue = eq != std::string_view::npos;
  if (EqualsNoCase(name, "b") || EqualsNoCase(name, "i") || EqualsNoCase(name, "u")) {
    // A value on b, i or u makes it no tag, so <b=1> is shown as text.
    if (hasValue) return false;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    t.tag = c == 'b' ? Tag::Bold : c == 'i' ? Tag::Italic : Tag::Underline;
    return true;
  }
  if (EqualsNoCase(name, "color")) {
    t.tag = Tag::Color;
    // An opening tag needs a readable value and a closing one must have none: <color> and
    // </color=red> both stay text.
    return close ? !hasValue : hasValue && RichText::ParseColor(Unquote(value), t.color);
  }
  if (EqualsNoCase(name, "size")) {
    t.tag = Tag::Size;
    return close ? !hasValue : hasValue && ParseSize(value, t.size);
  }
  return false;
}

// textStart marks the first character not yet covered by a token. An unknown tag leaves it where
// it is, so that tag becomes part of the surrounding literal. "x<b>y" gives a literal 0-1, a tag
// 1-4 and a literal 4-5.
void Tokenize(std::string_view s, std::vector<Token>& tokens) {
  size_t i = 0, textStart = 0;
  auto flushText = [&](size_t upTo) {
    if (upTo > textStart) tokens.push_back({Token::Literal, Tag::Bold, textStart, upTo, {}, 0, false});
  };
  while (i < s.size()) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    // Meeting another '<' first means this one was plain text, and scanning resumes at the new
    // one: in "a < b <b>" the real tag is still found. With no bracket left, the rest is text.
    size_t close = s.find_first_of("<>", i + 1);
    if (close == std::string_view::npos || s[close] == '<') {
      i = close == std::string_view::npos ? s.size() : close;
      continue;
    }
    Token t;
    if (ParseTag(s.substr(i + 1, close - i - 1), t)) {
      flushText(i);
      t.begin = i;
      t.end = close + 1;
      tokens.push_back(t);
      textStart = close + 1;
    }
    i = close + 1;
  }
  flushText(s.size());
}

// Pairs opening and closing tags. A closing tag closes the nearest open tag of
// its kind; tags opened after that one and left open stay literal.
void Match(std::vector<Token>& tokens) {
  // Indices of opening tags still waiting for a partner, innermost last.
  std::vector<size_t> open;
  for (size_t k = 0; k < tokens.size(); ++k) {
    Token& t = tokens[k];
    if (t.kind == Token::Open) {
      open.push_back(k);
    } else if (t.kind == Token::Close) {
      for (size_t d = open.size(); d-- > 0;) {
        if (tokens[open[d]].tag == t.tag) {
          tokens[open[d]].matched = true;
          t.matched = true;
          // Drops the matched tag and all opened after it, which can then no longer match. In
          // "<b><i>x</b></i>" the b pair matches, and both i tags are shown as text.
          open.resize(d);
          break;
        }
      }
    }
  }
}

}  // namespace

// out is cleared before text is read, so text must not point into its strings.
void RichText::Parse(std::string_view text, std::vector<RichRun>& out, bool rich) {
  out.clear();
  if (text.empty()) return;
  if (!rich) {
    out.push_back(RichRun{std::string(text)});
    return;
  }
  std::vector<Token> tokens;
  Tokenize(text, tokens);
  Match(tokens);

  // Points into tokens, which must not grow or move from here on.
  std::vector<const Token*> active;
  RichRun style;
  // Rebuilds the style from the whole stack instead of undoing one tag, so closing an inner colour
  // brings back the outer one. Where two tags set the same property, the inner wins.
  auto restyle = [&] {
    style = RichRun{};
    for (const Token* t : active) {
      switch (t->tag) {
        case Tag::Bold:
          style.style = style.style | FontStyle::Bold;
          break;
        case Tag::Italic:
          style.style = style.style | FontStyle::Italic;
          break;
        case Tag::Underline:
          style.underline = true;
          break;
        case Tag::Color:
          style.hasColor = true;
          style.color = t->color;
          break;
        case Tag::Size:
          style.size = t->size;
          break;
      }
    }
  };
  // Appends to the last run when the style is equal, so "a<b></b>c" yields the single run "ac".
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (!out.empty()) {
      RichRun& last = out.back();
      if (last.style == style.style && last.underline == style.underline && last.hasColor == style.hasColor &&
          last.color == style.color && last.size == style.size) {
        last.text += piece;
        return;
      }
    }
    RichRun run = style;
    run.text = std::string(piece);
    out.push_back(std::move(run));
  };

  for (const Token& t : tokens) {
    if (t.kind == Token::Literal || !t.matched) {
      emit(text.substr(t.begin, t.end - t.begin));
    } else if (t.kind == Token::Open) {
      active.push_back(&t);
      restyle();
    } else {
      // Match keeps only properly nested pairs, so the top of the stack is the partner of this
      // closing tag.
      active.pop_back();
      restyle();
    }
  }
}

std::string RichText::Plain(std::string_view text) {
  std::vector<RichRun> runs;
  Parse(text, runs);
  std::string out;
  for (const RichRun& r : runs) out += r.text;
  return out;
}

// Counts code points after removing the tags in effect, so unmatched tags count as characters.
int RichText::VisibleLength(std::string_view text) { return static_cast<int>(utf8::Count(Plain(text))); }

// out is written only on success.
bool RichText::ParseColor(std::string_view v, Color& out) {
  if (!v.empty() && v.front() == '#') {
    std::string_view hex = v.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value = 0;
    auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so the end check is what
    // refuses "#12x456".
    if (ec != std::errc() || p != hex.data() + hex.size()) return false;
    // Six digits get full alpha, so both forms unpack alike: ff8000 becomes ff8000ff.
    if (hex.size() == 6) value = (value << 8) | 0xffu;
    out = Color(((value >> 24) & 0xff) / 255.0f, ((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f,
                (value & 0xff) / 255.0f);
    return true;
  }
  struct Named {
    const char* name;
    unsigned rgb;
  };
  static constexpr Named kNames[] = {
      {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
      {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
      {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
      {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
  };
  for (const Named& n : kNames)
    if (EqualsNoCase(v, n.name)) {
      out = Color::Hex(n.rgb);
      return true;
    }
  return false;
}

// The arguments are read only when nothing is cached, so a caller must call Invalidate after
// changing the text or flag or it gets the old runs. The reference points at the cache, and the
// next parse overwrites what it shows.
const std::vector<RichRun>& ParsedRichText::Runs(std::string_view text, bool rich) const {
  if (!parsed_) {
    RichText::Parse(text, runs_, rich);
    characterCount_ = 0;
    for (const RichRun& r : runs_) characterCount_ += static_cast<int>(utf8::Count(r.text));
    parsed_ = true;
  }
  return runs_;
}

int ParsedRichText::CharacterCount(std::string_view text, bool rich) const {
  // Called for its side effect: it fills characterCount_ if the cache is stale.
  Runs(text, rich);
  return characterCount_;
}

}  // namespace eng
