#include "platform/sjis.h"

#include <iconv.h>

namespace plat {
namespace {

// Writes the four characters "\xNN" for a byte that is not code page 932.
char* WriteEscape(char* dst, uint8_t b) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  dst[0] = '\\';
  dst[1] = 'x';
  dst[2] = kHex[b >> 4];
  dst[3] = kHex[b & 0xF];
  return dst + 4;
}

// Used only when the C library has no code page 932 table: ASCII passes, the rest is escaped, so
// the text stays readable and nothing is lost silently.
std::string AsciiOnly(std::string_view sjis) {
  std::string out(sjis.size() * 4, '\0');
  char* dst = out.data();
  for (unsigned char c : sjis) {
    if (c < 0x80) {
      *dst++ = static_cast<char>(c);
    } else {
      dst = WriteEscape(dst, c);
    }
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  return out;
}

// Owns one conversion descriptor for the length of a call.
class Cp932Decoder {
 public:
  Cp932Decoder() : cd_(iconv_open("UTF-8", "CP932")) {}
  ~Cp932Decoder() {
    if (ok()) iconv_close(cd_);
  }
  Cp932Decoder(const Cp932Decoder&) = delete;
  Cp932Decoder& operator=(const Cp932Decoder&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string Convert(std::string_view sjis) {
    // No input byte gives more than four output bytes (an escape), so one buffer holds it all
    // and iconv never runs out of room.
    std::string out(sjis.size() * 4, '\0');
    char* in = const_cast<char*>(sjis.data());
    size_t inLeft = sjis.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (inLeft > 0) {
      if (iconv(cd_, &in, &inLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
      // Not a character (EILSEQ) or cut off at the end (EINVAL): escape one byte, go on after it.
      if (inLeft == 0 || dstLeft < 4) break;
      dst = WriteEscape(dst, static_cast<uint8_t>(*in));
      dstLeft -= 4;
      ++in;
      --inLeft;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
  Cp932Decoder decoder;
  if (!decoder.ok()) return AsciiOnly(sjis);
  return decoder.Convert(sjis);
}

}  // namespace plat
