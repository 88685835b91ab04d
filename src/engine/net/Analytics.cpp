/*
 * Writes each event as one line of JSON through an append-mode descriptor that is opened on the
 * first event and kept until destruction. The first failure to open or write sets a flag that
 * turns later calls into no-ops, so a broken file costs one warning and not one per event. The
 * recording sink's count is a plain scan of the entries it kept.
 */
#include "engine/net/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/Json.h"

namespace eng {

namespace {

std::string UtcTimestamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm parts{};
  ::gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

LogFileAnalytics::LogFileAnalytics(std::filesystem::path file, Clock clock)
    : file_(std::move(file)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {}

LogFileAnalytics::~LogFileAnalytics() {
  if (fd_ >= 0) ::close(fd_);
}

void LogFileAnalytics::Event(std::string_view name, const AnalyticsValues& values) {
  if (failed_) return;
  // Reads errno for its message, so it has to run straight after the call that failed.
  auto fail = [this](std::string_view what) {
    failed_ = true;
    Log::Warning("Analytics: cannot " + std::string(what) + " '" + file_.string() +
                 "': " + std::system_category().message(errno) + "; events are no longer logged");
  };
  if (fd_ < 0) {
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) return fail("open");
  }
  Json line = Json::object();
  line["time"] = UtcTimestamp(clock_());
  line["event"] = std::string(name);
  Json& fields = line["values"] = Json::object();
  for (const auto& [key, value] : values) fields[key] = value;
  const std::string text = DumpJson(line) + "\n";

  std::size_t done = 0;
  // A write may take only part of the text: if 60 of 100 bytes go out, the next turn sends from
  // byte 60.
  while (done < text.size()) {
    const ssize_t written = ::write(fd_, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    // A zero return sets no errno, so one is supplied for the warning.
    if (written == 0) errno = EIO;
    if (written <= 0) return fail("write to");
    done += static_cast<std::size_t>(written);
  }
}

int RecordingAnalytics::Count(std::string_view name) const {
  int count = 0;
  for (const auto& entry : events_) count += entry.name == name ? 1 : 0;
  return count;
}

}  // namespace eng
