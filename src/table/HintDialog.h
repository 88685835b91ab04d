#pragma once
// The tutorial hint shown over the table; a play on the table closes it.

namespace game {

class HintDialog {
 public:
  virtual ~HintDialog() = default;
  virtual bool Open() const = 0;
  virtual void Close() = 0;
};

}  // namespace game
