/*
 * Turns numbers into little-endian bytes and back, and moves whole files to and from disk.
 * ByteWriter appends to one buffer and returns itself, so the order of chained calls is the order
 * in the file. Signed and float values go through the unsigned forms both ways, which keeps the
 * byte order in one place per width.
 */
#include "kit/bytes.h"

#include <bit>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kit {

ByteWriter& ByteWriter::u8(uint8_t v) {
  out_.push_back(v);
  return *this;
}

ByteWriter& ByteWriter::u16(uint16_t v) {
  out_.push_back(static_cast<uint8_t>(v));
  out_.push_back(static_cast<uint8_t>(v >> 8));
  return *this;
}

ByteWriter& ByteWriter::u32(uint32_t v) {
  // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
  for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(v >> shift));
  return *this;
}

ByteWriter& ByteWriter::f32(float v) {
  return u32(std::bit_cast<uint32_t>(v));
}

ByteWriter& ByteWriter::bytes(std::span<const uint8_t> b) {
  out_.insert(out_.end(), b.begin(), b.end());
  return *this;
}

ByteWriter& ByteWriter::text(std::string_view s) {
  out_.insert(out_.end(), s.begin(), s.end());
  return *this;
}

ByteWriter& ByteWriter::zeros(size_t n) {
  out_.insert(out_.end(), n, 0);
  return *this;
}

ByteWriter& ByteWriter::fixedText(std::string_view s, size_t width) {
  if (s.size() > width) throw std::length_error("kit: text longer than its field");
  text(s);
  return zeros(width - s.size());
}

std::optional<uint16_t> ReadU16(std::span<const uint8_t> b, size_t at) {
  // The offset is compared first because the subtraction is unsigned and would wrap for an offset
  // past the end. With 5 bytes, offset 3 can be read and offset 4 cannot.
  if (at > b.size() || b.size() - at < 2) return std::nullopt;
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

std::optional<uint32_t> ReadU32(std::span<const uint8_t> b, size_t at) {
  if (at > b.size() || b.size() - at < 4) return std::nullopt;
  // Each byte is widened before the shift, so a top byte of 0x80 or more does not shift into the
  // sign bit of an int.
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

std::optional<int32_t> ReadI32(std::span<const uint8_t> b, size_t at) {
  auto v = ReadU32(b, at);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<float> ReadF32(std::span<const uint8_t> b, size_t at) {
  auto v = ReadU32(b, at);
  if (!v) return std::nullopt;
  return std::bit_cast<float>(*v);
}

void WriteFileWhole(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temp = path;
  temp += ".kit-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out write errors that the destructor would swallow. The block then
    // closes the stream before the rename.
    if (!out.flush()) throw std::runtime_error("kit: cannot write " + temp.string());
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // Reusing the error code keeps a failed clean-up from throwing in place of the error below.
    std::filesystem::remove(temp, ec);
    throw std::runtime_error("kit: cannot write " + path.string());
  }
}

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace kit
