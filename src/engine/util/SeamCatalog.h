#pragma once
// The interfaces that have a real implementation linked into this program.
// A real implementation adds itself from its own source file (a static
// initialiser), so the composition test can tell a seam that is left on its
// stand-in although the real part exists.

#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace eng {

class SeamCatalog {
 public:
  // Notes `implementation` as a real implementation of `Interface`; returns
  // true, for use as a static initialiser.
  template <class Interface>
  static bool AddReal(const char* implementation) {
    Entries()[std::type_index(typeid(Interface))] = implementation;
    return true;
  }
  // The real implementation's name, or "" when none is linked in.
  static std::string RealOf(std::type_index interface);

 private:
  static std::map<std::type_index, std::string>& Entries();
};

}  // namespace eng
