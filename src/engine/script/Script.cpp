/*
 * Turns script text into a list of typed commands and a list of errors, both in line order. Each
 * line is trimmed and split into a verb and its arguments; the verb is looked up in a table and
 * then decides how the arguments are checked and which command fields are filled. A bad line goes
 * into the errors and parsing carries on, so one pass reports each bad line. Nothing is executed
 * here. The helpers pass views into the source text, and what a command keeps is copied into its
 * own strings.
 */
#include "engine/script/Script.h"

#include <charconv>
#include <cmath>

#include "engine/script/KeyNames.h"

namespace eng {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` is what follows, trimmed.
std::string_view FirstWord(std::string_view s, std::string_view& rest) {
  // With "stats.score == 10" the word is "stats.score" and `rest` becomes "== 10"; calling again
  // on `rest` peels off the operator. When there is no second word, `rest` is empty.
  size_t i = 0;
  while (i < s.size() && !IsSpace(s[i])) ++i;
  rest = Trim(s.substr(i));
  return s.substr(0, i);
}

// Strips one pair of enclosing quotes and handles no escapes, so inner quotes stay as written. The
// size check keeps a lone quote character from being taken for both ends of a pair.
std::string Unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return std::string(s);
}

struct VerbName {
  std::string_view name;
  ScriptVerb verb;
};

constexpr VerbName kVerbs[] = {
    {"seed", ScriptVerb::Seed},
    {"wait", ScriptVerb::Wait},
    {"frames", ScriptVerb::Frames},
    {"scene", ScriptVerb::Scene},
    {"click", ScriptVerb::Click},
    {"hover", ScriptVerb::Hover},
    {"down", ScriptVerb::Down},
    {"up", ScriptVerb::Up},
    {"press", ScriptVerb::Press},
    {"hold", ScriptVerb::Hold},
    {"release", ScriptVerb::Release},
    {"type", ScriptVerb::Type},
    {"screenshot", ScriptVerb::Screenshot},
    {"expect", ScriptVerb::Expect},
    {"expect-log", ScriptVerb::ExpectLog},
    {"expect-sound", ScriptVerb::ExpectSound},
    {"print", ScriptVerb::Print},
};

template <class T>
bool ParseWhole(std::string_view text, T& out) {
  // from_chars skips no leading spaces and stops at the first character it cannot use, so the end
  // pointer must reach the end of the text: "12x" parses 12 but is refused. Values too large for T
  // come back as an error in `ec`.
  if (text.empty() || text.front() == '+') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Fills the command from its arguments; returns an error message or "".
std::string ParseArguments(ScriptCommand& c, std::string_view word, std::string_view args) {
  const std::string name(word);
  auto needs = [&](std::string_view what) { return "'" + name + "' needs " + std::string(what); };
  switch (c.verb) {
    case ScriptVerb::Seed:
      if (args.empty() || args.front() == '-' || !ParseWhole(args, c.seed))
        return needs("a whole number 0 or more, not '" + std::string(args) + "'");
      return {};
    case ScriptVerb::Wait: {
      double s = 0;
      auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), s);
      // The range test is written as a negated "inside" check because from_chars accepts "nan",
      // and each comparison with NaN is false; testing for "outside" would let it through.
      if (args.empty() || ec != std::errc() || end != args.data() + args.size() ||
          !(s >= 0 && s <= kMaxScriptWaitSeconds))
        return needs("a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxScriptWaitSeconds)) +
                     ", not '" + std::string(args) + "'");
      c.seconds = s;
      return {};
    }
    case ScriptVerb::Frames:
      if (!ParseWhole(args, c.count) || c.count < 0 || c.count > kMaxScriptFrames)
        return needs("a whole number of frames from 0 to " + std::to_string(kMaxScriptFrames) + ", not '" +
                     std::string(args) + "'");
      return {};
    case ScriptVerb::Press:
    case ScriptVerb::Hold:
    case ScriptVerb::Release:
      if (args.empty()) return needs("a key name");
      // The key must match without quotes, since the argument is not unquoted here; a name with a
      // space, such as Left Ctrl, is written plainly.
      if (!IsKeyName(args))
        return "unknown key '" + std::string(args) +
               "' (keys are named as SDL names them: Escape, Return, Space, A, F5, Left ...)";
      c.argument = std::string(args);
      return {};
    case ScriptVerb::Expect: {
      std::string_view rest;
      std::string_view probe = FirstWord(args, rest);
      std::string_view valueText;
      std::string_view opText = FirstWord(rest, valueText);
      // The value is not checked here, so a line that ends after the operator compares with empty
      // text.
      if (probe.empty() || opText.empty()) return needs("a probe, an operator and a value");
      auto op = ParseCompareOp(opText);
      if (!op) return "unknown operator '" + std::string(opText) + "' (use == != < <= > >= contains)";
      c.argument = std::string(probe);
      c.op = *op;
      // The value is the whole remainder of the line, so it may contain spaces without being
      // quoted.
      c.value = Unquote(valueText);
      return {};
    }
    case ScriptVerb::Print: {
      std::string_view rest;
      std::string_view probe = FirstWord(args, rest);
      // Unlike `expect`, a second word is an error.
      if (probe.empty() || !rest.empty()) return needs("one probe name");
      c.argument = std::string(probe);
      return {};
    }
    case ScriptVerb::Scene:
    case ScriptVerb::Click:
    case ScriptVerb::Hover:
    case ScriptVerb::Down:
    case ScriptVerb::Up:
    case ScriptVerb::Screenshot:
    case ScriptVerb::ExpectSound:
      if (args.empty()) return needs("an argument");
      c.argument = Unquote(args);
      return {};
    case ScriptVerb::Type:
    case ScriptVerb::ExpectLog:
      c.argument = Unquote(args);
      // Tested after unquoting, so a pair of quotes with nothing between them is refused too.
      if (c.argument.empty()) return needs("some text");
      return {};
  }
  return {};
}

}  // namespace

Script ParseScript(std::string_view source) {
  Script script;
  int lineNumber = 0;
  // The second condition lets the body run once for an empty source. A final newline adds no extra
  // line, because the source is then empty and the loop ends.
  while (!source.empty() || lineNumber == 0) {
    size_t nl = source.find('\n');
    std::string_view raw = source.substr(0, nl);
    source = nl == std::string_view::npos ? std::string_view{} : source.substr(nl + 1);
    ++lineNumber;
    std::string_view line = Trim(raw);
    // `#` starts a comment only at the start of a line; further along it belongs to the argument,
    // so "click a # b" selects "a # b".
    if (line.empty() || line.front() == '#') continue;

    std::string_view args;
    std::string_view word = FirstWord(line, args);
    ScriptCommand c;
    c.line = lineNumber;
    c.text = std::string(line);
    const VerbName* verb = nullptr;
    for (const VerbName& v : kVerbs)
      if (v.name == word) verb = &v;
    if (!verb) {
      script.errors.push_back({lineNumber, c.text, "unknown command '" + std::string(word) + "'"});
      continue;
    }
    c.verb = verb->verb;
    // A command whose arguments fail is left out of the list, so the runner never sees one half
    // filled.
    if (std::string error = ParseArguments(c, word, args); !error.empty()) {
      script.errors.push_back({lineNumber, c.text, std::move(error)});
      continue;
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace eng
