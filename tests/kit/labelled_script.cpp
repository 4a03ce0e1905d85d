/*
 * Lines and labels are gathered separately: op() stores operands unresolved, label() records a
 * line count, and script() looks each name up in labels_. It is const and builds a fresh Script,
 * so more lines can be added and resolved again.
 */
#include "kit/labelled_script.h"

#include <stdexcept>

namespace kit {

LabelledScript& LabelledScript::op(int32_t cmd, Operand p1, Operand p2, Operand p3, Operand p4) {
  lines_.push_back(Line{cmd, {std::move(p1), std::move(p2), std::move(p3), std::move(p4)}});
  return *this;
}

LabelledScript& LabelledScript::label(std::string_view name) {
  // lines() is the index the next op() will take: after three op() calls a label maps to 3.
  if (!labels_.emplace(std::string(name), lines()).second)
    throw std::invalid_argument("kit: label placed twice: " + std::string(name));
  return *this;
}

Script LabelledScript::script() const {
  Script s;
  for (const Line& line : lines_) {
    int32_t p[4];
    for (int k = 0; k < 4; ++k) {
      const Operand& o = line.p[k];
      if (o.label.empty()) {
        p[k] = o.value;
        continue;
      }
      auto it = labels_.find(o.label);
      if (it == labels_.end()) throw std::invalid_argument("kit: no label named " + o.label);
      if (it->second == 0) throw std::invalid_argument("kit: line 0 is no jump target: " + o.label);
      p[k] = it->second;
    }
    s.add(line.cmd, p[0], p[1], p[2], p[3]);
  }
  return s;
}

}  // namespace kit
