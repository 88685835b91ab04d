#pragma once
// Where the game's analytics events go: named events with string-keyed
// string values. The game talks to this interface; the program picks a sink.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using AnalyticsValues = std::map<std::string, std::string, std::less<>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Event(std::string_view name, const AnalyticsValues& values = {}) = 0;
};

// Drops every event.
class NullAnalytics final : public Analytics {
 public:
  void Event(std::string_view, const AnalyticsValues&) override {}
};

// Appends one JSON line per event to a file:
// {"time":"2024-05-01T12:00:00Z","event":"Game Started","values":{...}}
class LogFileAnalytics final : public Analytics {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // The file is opened on the first event; an empty clock means the system clock.
  explicit LogFileAnalytics(std::filesystem::path file, Clock clock = {});
  ~LogFileAnalytics() override;
  LogFileAnalytics(const LogFileAnalytics&) = delete;
  LogFileAnalytics& operator=(const LogFileAnalytics&) = delete;

  // A file that cannot be opened or written is reported once; later events are dropped.
  void Event(std::string_view name, const AnalyticsValues& values) override;

 private:
  std::filesystem::path file_;
  Clock clock_;
  int fd_ = -1;
  bool failed_ = false;
};

// Keeps every event, for tests.
class RecordingAnalytics final : public Analytics {
 public:
  struct Entry {
    std::string name;
    AnalyticsValues values;
  };

  void Event(std::string_view name, const AnalyticsValues& values) override {
    events_.push_back({std::string(name), values});
  }
  const std::vector<Entry>& Events() const { return events_; }
  int Count(std::string_view name) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<Entry> events_;
};

}  // namespace eng
