#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brindlemoor::data {

/// A parsed file is a tree of these.
struct Value {
  enum class Kind { Nothing, Scalar, List, Map };
  struct Entry {
    std::string key;  ///< Empty in a list.
    int line;
    std::shared_ptr<Value> value;
  };

  Kind kind = Kind::Nothing;
  int line = 0;
  std::string text;
  std::vector<Entry> entries;
  std::vector<std::string> askedKeys;
};

}  // namespace brindlemoor::data
