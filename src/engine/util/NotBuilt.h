#pragma once
// The base of a stand-in for a part of the game that is not built yet. It
// answers every question with the neutral value and logs what it was asked
// to do, so a run shows which calls reached a missing part.

#include <string>
#include <string_view>
#include <utility>

namespace eng {

class NotBuilt {
 public:
  explicit NotBuilt(std::string part) : part_(std::move(part)) {}
  virtual ~NotBuilt() = default;
  // The part this stands in for ("achievements").
  const std::string& part() const { return part_; }

 protected:
  // Logs "<part> is not built yet: <what>".
  void Say(std::string_view what) const;

 private:
  std::string part_;
};

}  // namespace eng
