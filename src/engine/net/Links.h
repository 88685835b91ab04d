#pragma once
// Opening web, store and mail links in the system's programs. The engine
// checks each link first: only well-formed http, https and mailto links reach
// the backend; anything else is refused and logged.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr std::size_t kMaxLinkLength = 8192;

// The backend that hands a checked link to the desktop.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// Remembers the links it was given, for tests; answers with `result`.
class RecordingLinkOpener final : public LinkOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return result;
  }
  std::vector<std::string> opened;
  bool result = true;
};

// An http or https link with a host, no user part, no spaces or control characters.
bool IsWebUrl(std::string_view url);
// IsWebUrl, or a mailto link with an address part.
bool IsAllowedLink(std::string_view url);

class Links {
 public:
  explicit Links(std::unique_ptr<LinkOpener> opener) : opener_(std::move(opener)) {}

  // Checks and opens; false when refused or when the backend could not open it.
  bool Open(std::string_view url);
  LinkOpener* Opener() const { return opener_.get(); }

 private:
  std::unique_ptr<LinkOpener> opener_;
};

}  // namespace eng
