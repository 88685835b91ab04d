/*
 * Executes a parsed script command by command and keeps the tally of passed and failed checks.
 * Input commands go to the InputDriver, while expectations compare probe values, captured log text
 * or the list of sounds with what the script asks for. Parse errors are merged into the run as
 * failures at their own line positions. Sounds gather in one list for the runner's whole life, and
 * a mark in it separates those already checked from new ones. Failures go through one method, so
 * the printed lines and the result agree.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "engine/audio/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/AtomicFile.h"
#include "engine/util/Random.h"

namespace eng {

namespace {

// Scenario scripts are a few kilobytes.
constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

}  // namespace

// References to what one Run call owns or was given; it must not outlive that call.
struct ScriptRunner::Session {
  ScriptResult& result;
  std::ostream& out;
  LogCapture& log;
};

// The built-in readers capture `this`, so the runner has to stay at one address. They look up the
// providers when a probe is read, so a provider set after construction still takes effect, and one
// left unset reads as "" or false.
ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine), input_(engine) {
  probes_.Register("scene", [this] {
    Scene* s = engine_.scenes().activeScene();
    return s ? s->name() : std::string();
  });
  probes_.Register("dialog", [this] { return dialogProvider ? dialogProvider() : std::string(); });
  probes_.Register("blocked", [this] { return ProbeRegistry::Text(blockedProvider ? blockedProvider() : false); });
  probes_.Register("time", [this] { return ProbeRegistry::Text(engine_.time().time); });
  probes_.Register("frame", [this] { return ProbeRegistry::Text(static_cast<int64_t>(engine_.time().frameCount)); });
  probes_.Register("hovered", [this] {
    GameObject* g = engine_.events().hovered();
    return g ? g->name() : std::string();
  });
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::NoteSound(std::string_view name) { sounds_.emplace_back(name); }

const std::vector<std::string>& ScriptRunner::sounds() {
  PollRecordedSounds();
  return sounds_;
}

// Copies effect names the recorder has gained since the last poll into `sounds_`. With any other
// backend it does nothing, and only NoteSound adds sounds.
void ScriptRunner::PollRecordedSounds() {
  auto* recorder = dynamic_cast<RecordingAudioBackend*>(&engine_.audio().Backend());
  if (!recorder) return;
  const auto& events = recorder->Events();
  // A different recorder, or one with fewer events than were already read, means the position is
  // stale, so reading restarts at 0. After 5 events read, a list of 2 is read from its beginning.
  if (recorder != recorder_ || events.size() < recorderEvents_) {
    recorder_ = recorder;
    recorderEvents_ = 0;
  }
  // The position advances past events of other kinds too, so each event is looked at once.
  for (; recorderEvents_ < events.size(); ++recorderEvents_)
    if (events[recorderEvents_].kind == RecordingAudioBackend::Event::Kind::PlayEffect)
      sounds_.push_back(events[recorderEvents_].name);
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& why, Session& run) {
  std::string line = "line " + std::to_string(c.line) + ": " + c.text + ": " + why;
  run.out << "FAIL " << line << '\n';
  run.result.failures.push_back(std::move(line));
  ++run.result.failed;
}

// Adds exactly one pass or one failure for each expectation. `why` is prepared in either case but
// printed only on failure.
void ScriptRunner::Expect(const ScriptCommand& c, Session& run) {
  bool held = false;
  std::string why;
  switch (c.verb) {
    case ScriptVerb::Expect: {
      std::optional<std::string> value = probes_.Read(c.argument);
      // An unknown probe fails at once, as there is no value to compare.
      if (!value) return Fail(c, "unknown probe '" + c.argument + "'", run);
      held = Compare(*value, c.op, c.value);
      why = c.argument + " is \"" + *value + "\"";
      break;
    }
    case ScriptVerb::ExpectLog:
      held = run.log.Contains(c.argument);
      why = "no log line contains \"" + c.argument + "\"";
      break;
    case ScriptVerb::ExpectSound: {
      // Must come before the search, or effects played by the preceding commands would not be in
      // the list yet.
      PollRecordedSounds();
      auto from = sounds_.begin() + static_cast<std::ptrdiff_t>(std::min(soundMark_, sounds_.size()));
      held = std::find(from, sounds_.end(), c.argument) != sounds_.end();
      std::string played;
      for (auto it = from; it != sounds_.end(); ++it) played += (played.empty() ? "" : ", ") + *it;
      why = "sounds played since the last check: " + (played.empty() ? std::string("none") : played);
      // The mark moves whether the check held or not. If "click" and "win" have played,
      // `expect-sound win` passes, and an `expect-sound click` right after it fails with "none".
      soundMark_ = sounds_.size();
      break;
    }
    default:
      return;
  }
  if (held)
    ++run.result.passed;
  else
    Fail(c, why, run);
}

void ScriptRunner::Execute(const ScriptCommand& c, Session& run) {
  switch (c.verb) {
    case ScriptVerb::Seed:
      Random::Seed(c.seed);
      return;
    case ScriptVerb::Wait:
      input_.Wait(c.seconds);
      return;
    case ScriptVerb::Frames:
      input_.Frames(c.count);
      return;
    case ScriptVerb::Scene:
      // The name is checked first so that a misspelt scene becomes a failure on its script line.
      if (!engine_.scenes().Has(c.argument)) return Fail(c, "unknown scene '" + c.argument + "'", run);
      engine_.scenes().LoadScene(c.argument);
      return;
    case ScriptVerb::Click:
      // A successful action adds nothing to the tally; only expectations count as passes, while a
      // selector that cannot be resolved counts as a failure.
      if (Outcome o = input_.Click(c.argument); !o) Fail(c, o.error, run);
      return;
    case ScriptVerb::Hover:
      if (Outcome o = input_.Hover(c.argument); !o) Fail(c, o.error, run);
      return;
    case ScriptVerb::Down:
      if (Outcome o = input_.Down(c.argument); !o) Fail(c, o.error, run);
      return;
    case ScriptVerb::Up:
      if (Outcome o = input_.Up(c.argument); !o) Fail(c, o.error, run);
      return;
    case ScriptVerb::Press:
      input_.Press(c.argument);
      return;
    case ScriptVerb::Hold:
      input_.Hold(c.argument);
      return;
    case ScriptVerb::Release:
      input_.Release(c.argument);
      return;
    case ScriptVerb::Type:
      input_.Type(c.argument);
      return;
    case ScriptVerb::Screenshot:
      // Without a hook the line is skipped and neither passes nor fails, so a script with
      // screenshots can still succeed without a renderer.
      if (!screenshotHook) {
        Log::Warning("Script: screenshots need the renderer; skipped " + c.argument);
        return;
      }
      if (!screenshotHook(c.argument)) Fail(c, "could not save the screenshot " + c.argument, run);
      return;
    case ScriptVerb::Expect:
    case ScriptVerb::ExpectLog:
    case ScriptVerb::ExpectSound:
      Expect(c, run);
      return;
    case ScriptVerb::Print: {
      std::optional<std::string> value = probes_.Read(c.argument);
      // Counts as a failure although `print` checks nothing, since the name is probably misspelt.
      if (!value) return Fail(c, "unknown probe '" + c.argument + "'", run);
      run.out << c.argument << " = " << *value << '\n';
      return;
    }
  }
}

ScriptResult ScriptRunner::Run(std::string_view source, std::ostream& out) {
  ScriptResult result;
  LogCapture log(true);
  Session run{result, out, log};
  // Sounds from before the run are collected and then marked as checked, so the first
  // `expect-sound` sees only what this run plays.
  PollRecordedSounds();
  soundMark_ = sounds_.size();

  Script script = ParseScript(source);
  size_t nextError = 0;
  auto reportErrorsBefore = [&](int line) {
    for (; nextError < script.errors.size() && script.errors[nextError].line < line; ++nextError) {
      const ScriptError& e = script.errors[nextError];
      ScriptCommand c;
      c.line = e.line;
      c.text = e.text;
      Fail(c, e.message, run);
    }
  };
  for (const ScriptCommand& c : script.commands) {
    reportErrorsBefore(c.line);
    // Tested before each command, so a quit caused by the last command is no failure. Otherwise
    // the next command fails once and the remaining ones are dropped without being counted.
    if (engine_.quitRequested()) {
      Fail(c, "the game quit before this line", run);
      break;
    }
    Execute(c, run);
  }
  // Flushes errors after the last command, including those beyond the point where a quit stopped
  // the loop.
  reportErrorsBefore(std::numeric_limits<int>::max());
  out << result.passed << " passed, " << result.failed << " failed" << '\n';
  return result;
}

ScriptResult ScriptRunner::RunFile(const std::string& path, std::ostream& out) {
  std::string text;
  std::string error;
  // Refuses what is not a regular file (a folder reads as empty, a FIFO never ends).
  if (!ReadFile(path, &text, &error, kMaxScriptBytes)) {
    ScriptResult result;
    std::string line = "cannot read the script: " + error;
    // Written in the same form as a normal run, so a reader of the output finds a FAIL line and
    // the closing tally here too.
    out << "FAIL " << line << '\n' << "0 passed, 1 failed" << '\n';
    result.failures.push_back(std::move(line));
    result.failed = 1;
    return result;
  }
  return Run(text, out);
}

}  // namespace eng
