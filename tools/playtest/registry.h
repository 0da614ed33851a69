#pragma once

#include <functional>
#include <map>
#include <string>

namespace brindlemoor::playtest {

/// A named function that a file adds to the program by defining one of these at namespace scope.
template <class Signature>
class Registered {
 public:
  Registered(std::string name, std::function<Signature> function) {
    all().emplace(std::move(name), std::move(function));
  }

  /// In the order of their names.
  static std::multimap<std::string, std::function<Signature>>& all() {
    static std::multimap<std::string, std::function<Signature>> entries;
    return entries;
  }
};

}  // namespace brindlemoor::playtest
