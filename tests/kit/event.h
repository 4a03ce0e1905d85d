// One 1032-byte event record (int32 state, 1024-byte body, int32 kind) built field by field, and
// the bodies of script containers and include events.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kit/bytes.h"

namespace kit {

inline constexpr size_t kEventRecordSize = 1032;
inline constexpr size_t kEventBodySize = 1024;
inline constexpr int32_t kStateRemoved = 100;
inline constexpr int32_t kStateStopped = 300;
inline constexpr int32_t kStateActive = 400;

class Event {
 public:
  Event() = default;
  Event(int32_t kind, int32_t state) : state_(state), kind_(kind) {}
  // A record as a file holds it; throws std::invalid_argument unless it is 1032 bytes.
  static Event FromRecord(std::span<const uint8_t> record);

  Event& state(int32_t s) {
    state_ = s;
    return *this;
  }
  Event& kind(int32_t k) {
    kind_ = k;
    return *this;
  }
  // A character field by name (see FindCharacterField), the value converted to the field's type
  // (int fields truncate). An unknown name throws std::invalid_argument, a value outside an int
  // field's range std::out_of_range.
  Event& set(std::string_view field, double value);

  // Raw body writes at a body offset; a write past the body throws std::out_of_range.
  Event& setInt(size_t offset, int32_t v);
  Event& setShort(size_t offset, int16_t v);
  Event& setFloat(size_t offset, float v);
  Event& setBytes(size_t offset, std::span<const uint8_t> b);
  // The text and a terminating zero; `width` bounds both (a longer text throws).
  Event& setText(size_t offset, std::string_view text, size_t width);

  int32_t state() const { return state_; }
  int32_t kind() const { return kind_; }
  // The field's value as a double (an int16 field sign-extended); unknown names throw.
  double get(std::string_view field) const;
  int32_t getInt(size_t offset) const;
  float getFloat(size_t offset) const;
  const std::array<uint8_t, kEventBodySize>& body() const { return body_; }

  Bytes record() const;  // the 1032 bytes

 private:
  void check(size_t offset, size_t size) const;

  int32_t state_ = kStateActive;
  std::array<uint8_t, kEventBodySize> body_{};
  int32_t kind_ = 0;
};

// A character (kind 1), active, drawn directly by the frame step (dLayer -1); all else zero.
Event Character();

// One script line: command number and four operands.
struct Command {
  int32_t cmd = 0;
  int32_t p1 = 0;
  int32_t p2 = 0;
  int32_t p3 = 0;
  int32_t p4 = 0;
};

inline constexpr int kScriptLines = 50;
inline constexpr size_t kCommandRecordSize = 20;

// The 50 lines of a script container; unset lines are empty (command 0).
class Script {
 public:
  // Appends at the next line; more than 50 lines throw std::length_error.
  Script& add(int32_t cmd, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0);
  // Sets line `index` (0 to 49, else std::out_of_range); the next add goes after it.
  Script& line(int index, Command c);
  const std::array<Command, kScriptLines>& lines() const { return lines_; }

 private:
  std::array<Command, kScriptLines> lines_{};
  int next_ = 0;
};

// A script container (kind 10) holding the script's lines from body offset 0.
Event ScriptContainer(const Script& script);

// An include event (kind 5): records first to first + count - 1 of `file` replace it at load.
// The file name must fit before the end of the body with its terminator.
Event Include(int32_t first, int32_t count, std::string_view file);

}  // namespace kit
