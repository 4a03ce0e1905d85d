// Script lines with named jump targets: an operand may name a label placed before or after its
// line, and the script is resolved once all lines are written.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/event.h"

namespace kit {

// An operand that stands for the line a label marks.
struct LineOf {
  std::string label;
};

inline LineOf At(std::string_view label) {
  return LineOf{std::string(label)};
}

class LabelledScript {
 public:
  struct Operand {
    Operand(int32_t v) : value(v) {}  // NOLINT: literals and slots read as themselves
    Operand(LineOf l) : label(std::move(l.label)) {}  // NOLINT
    int32_t value = 0;
    std::string label;  // empty: the value
  };

  // Appends a line; more than 50 throw std::length_error when resolved.
  LabelledScript& op(int32_t cmd, Operand p1 = 0, Operand p2 = 0, Operand p3 = 0, Operand p4 = 0);
  // Marks the next line; a label placed twice throws std::invalid_argument.
  LabelledScript& label(std::string_view name);

  // The lines with every label replaced by its line. An unknown label, or one on line 0 (a target
  // of 0 means no jump), throws std::invalid_argument.
  Script script() const;
  int lines() const { return static_cast<int>(lines_.size()); }

 private:
  struct Line {
    int32_t cmd;
    Operand p[4];
  };
  std::vector<Line> lines_;
  std::map<std::string, int, std::less<>> labels_;
};

}  // namespace kit
