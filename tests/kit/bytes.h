// Little-endian byte building and reading for game data fixtures, and whole-file writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kit {

using Bytes = std::vector<uint8_t>;

// Appends little-endian values; every data file of the game is little-endian.
class ByteWriter {
 public:
  ByteWriter& u8(uint8_t v);
  ByteWriter& u16(uint16_t v);
  ByteWriter& i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }
  ByteWriter& u32(uint32_t v);
  ByteWriter& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
  ByteWriter& f32(float v);
  ByteWriter& bytes(std::span<const uint8_t> b);
  ByteWriter& text(std::string_view s);  // the characters, no terminator
  ByteWriter& zeros(size_t n);
  // The text zero-padded to exactly `width` bytes; a longer text throws std::length_error.
  ByteWriter& fixedText(std::string_view s, size_t width);

  size_t size() const { return out_.size(); }
  const Bytes& data() const { return out_; }
  Bytes take() { return std::move(out_); }

 private:
  Bytes out_;
};

// Reads of little-endian values at a byte offset; an offset outside the data gives nullopt.
std::optional<uint16_t> ReadU16(std::span<const uint8_t> b, size_t at);
std::optional<uint32_t> ReadU32(std::span<const uint8_t> b, size_t at);
std::optional<int32_t> ReadI32(std::span<const uint8_t> b, size_t at);
std::optional<float> ReadF32(std::span<const uint8_t> b, size_t at);

// Writes to a temporary name beside the target, then renames; creates missing directories.
// Throws std::runtime_error when the file cannot be written.
void WriteFileWhole(const std::filesystem::path& path, std::span<const uint8_t> bytes);
// The whole file, or nullopt when it cannot be read.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);

}  // namespace kit
