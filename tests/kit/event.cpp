/*
 * Builds event records in memory and converts them to and from the bytes of a file. Writes by name
 * look up the field's offset and type and end in the raw setters, which check the range before
 * they touch the body. The body is kept little-endian throughout, so record() only puts the state
 * before it and the kind after it. Script gathers its lines apart from any event until
 * ScriptContainer copies them into a body.
 */
#include "kit/event.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "kit/event_fields.h"

namespace kit {
namespace {

Field Lookup(std::string_view name) {
  auto f = FindCharacterField(name);
  if (!f) throw std::invalid_argument("kit: no character field named " + std::string(name));
  return *f;
}

}  // namespace

Event Event::FromRecord(std::span<const uint8_t> record) {
  if (record.size() != kEventRecordSize) throw std::invalid_argument("kit: not a 1032-byte record");
  // The size check above makes these reads valid. The kind lies last in the record, at 1028, but
  // comes first in the constructor.
  Event e(*ReadI32(record, 1028), *ReadI32(record, 0));
  std::memcpy(e.body_.data(), record.data() + 4, kEventBodySize);
  return e;
}

void Event::check(size_t offset, size_t size) const {
  // Written as a subtraction so that a huge offset or size cannot overflow a sum. Offset 1022 with
  // size 4 leaves 2 bytes and throws.
  if (offset > kEventBodySize || kEventBodySize - offset < size)
    throw std::out_of_range("kit: write past the event body");
}

Event& Event::set(std::string_view field, double value) {
  const Field f = Lookup(field);
  const double low = f.type == FieldType::Int16 ? -32768.0 : -2147483648.0;
  const double high = f.type == FieldType::Int16 ? 32768.0 : 2147483648.0;
  // The bounds allow for truncation: for an int16 field -32768.9 becomes -32768 and 32767.9
  // becomes 32767, while 32768 throws. NaN fails both comparisons and so throws too. Float fields
  // skip the check.
  if (f.type != FieldType::Float && !(value > low - 1 && value < high))
    throw std::out_of_range("kit: value does not fit " + std::string(field));
  switch (f.type) {
    case FieldType::Int32:
      return setInt(f.offset, static_cast<int32_t>(value));
    case FieldType::Int16:
      return setShort(f.offset, static_cast<int16_t>(value));
    case FieldType::Float:
      return setFloat(f.offset, static_cast<float>(value));
  }
  return *this;
}

Event& Event::setInt(size_t offset, int32_t v) {
  check(offset, 4);
  const uint32_t u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) body_[offset + k] = static_cast<uint8_t>(u >> (8 * k));
  return *this;
}

Event& Event::setShort(size_t offset, int16_t v) {
  check(offset, 2);
  const uint16_t u = static_cast<uint16_t>(v);
  body_[offset] = static_cast<uint8_t>(u);
  body_[offset + 1] = static_cast<uint8_t>(u >> 8);
  return *this;
}

Event& Event::setFloat(size_t offset, float v) {
  return setInt(offset, std::bit_cast<int32_t>(v));
}

Event& Event::setBytes(size_t offset, std::span<const uint8_t> b) {
  check(offset, b.size());
  std::memcpy(body_.data() + offset, b.data(), b.size());
  return *this;
}

Event& Event::setText(size_t offset, std::string_view text, size_t width) {
  // One byte is kept for the terminator, so a width of 8 takes at most 7 characters.
  if (text.size() + 1 > width) throw std::length_error("kit: text longer than its field");
  check(offset, width);
  // Clears the whole field first, so nothing of a longer earlier text remains behind the new one.
  std::memset(body_.data() + offset, 0, width);
  std::memcpy(body_.data() + offset, text.data(), text.size());
  return *this;
}

double Event::get(std::string_view field) const {
  const Field f = Lookup(field);
  switch (f.type) {
    case FieldType::Int32:
      return getInt(f.offset);
    case FieldType::Int16:
      // ReadU16 gives an unsigned value; the cast restores the sign, so 0xFFFF reads as -1.
      return static_cast<int16_t>(*ReadU16(body_, f.offset));
    case FieldType::Float:
      return getFloat(f.offset);
  }
  return 0;
}

int32_t Event::getInt(size_t offset) const {
  check(offset, 4);
  return *ReadI32(body_, offset);
}

float Event::getFloat(size_t offset) const {
  check(offset, 4);
  return *ReadF32(body_, offset);
}

Bytes Event::record() const {
  ByteWriter w;
  w.i32(state_).bytes(body_).i32(kind_);
  return w.take();
}

Event Character() {
  Event e(1, kStateActive);
  e.set("dLayer", -1);
  return e;
}

Script& Script::add(int32_t cmd, int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
  if (next_ >= kScriptLines) throw std::length_error("kit: a script holds 50 lines");
  lines_[next_++] = Command{cmd, p1, p2, p3, p4};
  return *this;
}

Script& Script::line(int index, Command c) {
  if (index < 0 || index >= kScriptLines) throw std::out_of_range("kit: script line outside 0-49");
  lines_[index] = c;
  next_ = index + 1;
  return *this;
}

Event ScriptContainer(const Script& script) {
  Event e(10, kStateActive);
  ByteWriter w;
  // Unset lines are written too, so the script takes 50 * 20 = 1000 bytes and the last 24 of the
  // body stay zero.
  for (const Command& c : script.lines()) w.i32(c.cmd).i32(c.p1).i32(c.p2).i32(c.p3).i32(c.p4);
  e.setBytes(0, w.data());
  return e;
}

Event Include(int32_t first, int32_t count, std::string_view file) {
  Event e(5, kStateActive);
  e.setInt(kIncludeFirstOffset, first).setInt(kIncludeCountOffset, count);
  // The field runs to the end of the body, so the name's limit follows from its offset.
  e.setText(kIncludeNameOffset, file, kEventBodySize - kIncludeNameOffset);
  return e;
}

}  // namespace kit
