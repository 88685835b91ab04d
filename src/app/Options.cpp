/*
 * Turns the command line into options, or into the message for the first mistake found. Each
 * argument is looked up in one flag table, whose kind decides whether a value follows and how it
 * is checked. Rules between flags are tested only after the last argument, so the order of flags
 * does not matter. On an error the result still carries the options stored before it, so callers
 * must look at the error first.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace app {
namespace {

// What a flag takes: nothing (a switch), a text, a seed, a level number, a
// picture size, a number of seconds or the outcome of simulated videos.
enum class Kind { Switch, Text, Seed, Level, Size, Seconds, AdOutcome };

// Bounds of --size (a picture larger than this is hundreds of megabytes) and
// of --after (ten minutes of virtual time).
constexpr int kMaxSide = 8192;
constexpr double kMaxAfter = 600;

// The kind alone steers parsing; the name is matched whole and by case, with no abbreviations.
struct Flag {
  std::string_view name;
  Kind kind;
};

// A new Switch also needs a branch in SetFlag, and a new Text flag a field in TextField, whose
// null result SetValue would dereference.
constexpr Flag kFlags[] = {
    {"--help", Kind::Switch},       {"--version", Kind::Switch},    {"--windowed", Kind::Switch},
    {"--fullscreen", Kind::Switch}, {"--headless", Kind::Switch},   {"--cheats", Kind::Switch},
    {"--data-dir", Kind::Text},     {"--share-dir", Kind::Text},    {"--seed", Kind::Seed},
    {"--edition", Kind::Text},      {"--scene", Kind::Text},        {"--level", Kind::Level},
    {"--script", Kind::Text},       {"--screenshot", Kind::Text},   {"--size", Kind::Size},
    {"--after", Kind::Seconds},     {"--ads-sim", Kind::AdOutcome},
};

const Flag* FindFlag(std::string_view name) {
  for (const Flag& f : kFlags)
    if (f.name == name) return &f;
  return nullptr;
}

// Accepts the text only if the number uses all of it: "12" passes, "12px" does not, and a value
// too large for T is refused. Signs are turned away first, so no result is negative. After "12px"
// the output already holds 12, so callers parse into a local and store it only on success.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides from 1 to kMaxSide.
bool ParseSize(std::string_view text, int& width, int& height) {
  // Splits at the first 'x': "1366x768" gives 1366 and 768, while "1x2x3" fails because "2x3" is
  // not a whole number.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseWhole(text.substr(0, x), w) || !ParseWhole(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
  // Written only once both sides pass, so a refused size leaves the caller's values alone.
  width = w;
  height = h;
  return true;
}

void SetFlag(Options& o, std::string_view name) {
  if (name == "--help")
    o.help = true;
  else if (name == "--version")
    o.version = true;
  else if (name == "--windowed")
    o.windowed = true;
  else if (name == "--fullscreen")
    o.fullscreen = true;
  else if (name == "--headless")
    o.headless = true;
  else if (name == "--cheats")
    o.cheats = true;
}

// Points into the given options, so the caller can assign through it; null means the name has no
// text field.
std::string* TextField(Options& o, std::string_view name) {
  if (name == "--data-dir") return &o.dataDir;
  if (name == "--share-dir") return &o.shareDir;
  if (name == "--edition") return &o.edition;
  if (name == "--scene") return &o.scene;
  if (name == "--script") return &o.script;
  if (name == "--screenshot") return &o.screenshot;
  return nullptr;
}

// Stores the value of a flag that takes one; returns an error or "".
std::string SetValue(Options& o, const Flag& flag, std::string_view value) {
  const std::string name(flag.name);
  switch (flag.kind) {
    case Kind::Switch:
      // ParseOptions handles switches before it gets here, so this only answers a direct call.
      return name + " takes no value";
    case Kind::Text:
      // An empty value can come from "--scene=" or from an empty argument.
      if (value.empty()) return name + " needs a non-empty value";
      *TextField(o, flag.name) = std::string(value);
      return {};
    case Kind::Seed: {
      uint64_t seed = 0;
      if (!ParseWhole(value, seed))
        return name + " needs a whole number from 0 to 18446744073709551615, not '" + std::string(value) + "'";
      o.seed = seed;
      return {};
    }
    case Kind::Level: {
      int level = 0;
      // ParseWhole lets 0 through, so the lower bound needs its own test.
      if (!ParseWhole(value, level) || level < 1)
        return name + " needs a level number of 1 or more, not '" + std::string(value) + "'";
      o.level = level;
      return {};
    }
    case Kind::Size:
      if (!ParseSize(value, o.width, o.height))
        return name + " needs WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxSide) + ", not '" +
               std::string(value) + "'";
      return {};
    case Kind::Seconds: {
      // Fractions are allowed and both ends count: 0, 2.5 and 600 pass, 600.5 does not.
      double seconds = 0;
      // from_chars takes "inf" and "nan"; only a plain finite number is a time.
      if (!ParseWhole(value, seconds) || !std::isfinite(seconds) || seconds > kMaxAfter)
        return name + " needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxAfter)) +
               ", not '" + std::string(value) + "'";
      o.after = seconds;
      return {};
    }
    case Kind::AdOutcome:
      // An unknown name leaves this empty, which is how the next line detects it.
      o.adsSim = game::AdOutcomeFromName(value);
      if (!o.adsSim) return name + " needs one of " + game::AdOutcomeNames() + ", not '" + std::string(value) + "'";
      return {};
  }
  return {};
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions result;
  Options& o = result.options;
  bool sizeGiven = false;
  // Returns a copy of the result with the message set, so each failure can be a single return
  // statement.
  auto fail = [&result](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    // Kept apart from an empty string: "--seed=" has an inline value that is empty, while "--seed"
    // takes the next argument.
    std::optional<std::string_view> inlineValue;
    // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b".
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    const Flag* flag = FindFlag(name);
    // Width and height have defaults, so they cannot show whether the flag was given; this
    // remembers it for the check after the loop.
    if (flag && flag->kind == Kind::Size) sizeGiven = true;
    if (!flag) {
      if (arg.starts_with("-")) return fail("unknown option '" + std::string(arg) + "'");
      return fail("unexpected argument '" + std::string(arg) + "'");
    }
    if (flag->kind == Kind::Switch) {
      if (inlineValue) return fail(std::string(name) + " takes no value");
      SetFlag(o, name);
      continue;
    }
    std::string_view value;
    if (inlineValue) {
      value = *inlineValue;
    } else {
      // A following argument that starts with "--" counts as the next flag, so "--script --cheats"
      // is an error. A value that really starts that way must be joined with '='.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return fail(std::string(name) + " needs a value");
      // Steps over the value too, so the loop does not read it as a flag.
      value = args[++i];
    }
    if (std::string error = SetValue(o, *flag, value); !error.empty()) return fail(error);
  }
  // Checked here because either flag may come first.
  if (o.windowed && o.fullscreen) return fail("--windowed and --fullscreen cannot be used together");
  if (o.headless && (o.windowed || o.fullscreen))
    return fail("--headless cannot be used with --windowed or --fullscreen");
  if (sizeGiven && !o.headless) return fail("--size needs --headless (a window takes the size of the screen)");
  if (o.after && (o.screenshot.empty() || !o.script.empty()))
    return fail("--after needs --screenshot and no --script (a script takes its own pictures)");
  return result;
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  // Skips the program name. The views point into argv, and SetValue copies the texts it stores.
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseOptions(std::span<const std::string_view>(args));
}

// Written by hand, separately from the flag table and its limits, so a new flag or a changed
// default must be entered here as well.
std::string Usage() {
  return "Usage: marigold [options]\n"
         "\n"
         "  --help             show this text and exit\n"
         "  --version          print the version and exit\n"
         "  --windowed         play in a window\n"
         "  --fullscreen       play full screen\n"
         "  --headless         run without a window, on a virtual clock (1/60 s a frame)\n"
         "  --data-dir DIR     keep the save and the settings in DIR instead of the\n"
         "                     user's data and config folders\n"
         "  --share-dir DIR    read the shipped data (levels, texts, art, sounds) from DIR\n"
         "  --seed N           seed the random generator, so a run can be repeated\n"
         "  --edition NAME     start as the named edition of the game\n"
         "  --cheats           enable the developer cheats\n"
         "  --scene NAME       start in the named scene instead of the first one\n"
         "  --level N          start shipped level N directly\n"
         "  --script FILE      play the scenario script FILE, print the results and exit\n"
         "                     with 0 when every expectation held\n"
         "  --screenshot FILE  save a picture of the screen to FILE (after the script, or\n"
         "                     once the start scene has settled; with --level, once the\n"
         "                     table is dealt) and exit\n"
         "  --after SECONDS    take the --screenshot after SECONDS of virtual time instead\n"
         "  --size WxH         the picture size of a headless run (default 1366x768)\n"
         "  --ads-sim OUTCOME  offer placeholder videos for rewards, each ending as OUTCOME:\n"
         "                     skip, complete, fail or unknown\n";
}

}  // namespace app
