/*
 * Drops lines below one process-wide minimum level and passes the rest to a single replaceable
 * sink, stderr by default. LogCapture installs itself as that sink and puts the old one back when
 * it dies, so nested captures must end in reverse order of creation.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace eng {
namespace {

void StderrSink(LogLevel level, std::string_view text) {
  // Indexed by the enum's value, so the order must match LogLevel.
  static const char* const kNames[] = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

// A function-local static is built on first use, so logging from another file's static initialiser
// already finds a sink.
Log::Sink& CurrentSink() {
  static Log::Sink sink = StderrSink;
  return sink;
}

LogLevel& CurrentMin() {
  static LogLevel level = LogLevel::Info;
  return level;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (level < CurrentMin()) return;
  CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
  return previous;
}

void Log::SetMinLevel(LogLevel level) { CurrentMin() = level; }
LogLevel Log::MinLevel() { return CurrentMin(); }

LogCapture::LogCapture(bool alsoForward) : forward_(alsoForward) {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (forward_ && previous_) previous_(level, text);
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
