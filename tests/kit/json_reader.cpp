/*
 * Reads one flat JSON object into a map and offers typed lookups on it. JsonObject::Parse drives a
 * Parser that moves a single position forward through the text; the first error ends the parse
 * with nullopt, and no partial object is returned. Values may be strings, numbers, booleans or
 * null; nested objects and arrays are refused. The lookups give nullopt both for a missing key and
 * for a value of another type.
 */
#include "kit/json_reader.h"

#include <charconv>
#include <cmath>

namespace kit {
namespace {

// Keeps a view of the text, which must outlive the parser. The position i_ never passes the end,
// which the substr and size calculations below rely on. A failed method may leave i_ advanced, so
// parsing cannot resume after an error.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  void blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }
  bool eat(char c) {
    blanks();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // Unlike eat(), this skips no blanks, as the second half of a surrogate pair must follow
  // directly. It does not check what comes after the word: "nullx" matches here and fails at the
  // next eat().
  bool word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool atEnd() {
    blanks();
    return i_ == s_.size();
  }

  std::optional<uint32_t> hex4() {
    if (s_.size() - i_ < 4) return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, v, 16);
    // from_chars stops at the first character that is not a hex digit, so "12G4" is refused by the
    // end check.
    if (ec != std::errc() || end != s_.data() + i_ + 4) return std::nullopt;
    i_ += 4;
    return v;
  }

  // Picks the length from the size of cp and puts 6 bits in each following byte: 0xE9 becomes C3
  // A9.
  static void Utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::optional<std::string> string() {
    if (!eat('"')) return std::nullopt;
    std::string out;
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '"') return out;
      // JSON requires control characters to be escaped. The cast matters where char is signed,
      // since UTF-8 bytes from 0x80 up would compare as negative.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return std::nullopt;
      const char e = s_[i_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          auto cp = hex4();
          if (!cp) return std::nullopt;
          // Code points above 0xFFFF come as two escapes. D83D and DE00 give 0x10000 + (0x3D <<
          // 10) + 0x200 = 0x1F600. Either half without its partner is an error.
          if (*cp >= 0xD800 && *cp < 0xDC00) {
            if (!word("\\u")) return std::nullopt;
            auto low = hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000) return std::nullopt;
            *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          } else if (*cp >= 0xDC00 && *cp < 0xE000) {
            return std::nullopt;
          }
          Utf8(out, *cp);
          break;
        }
        default:
          return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<JsonValue> value() {
    blanks();
    JsonValue v;
    if (i_ >= s_.size()) return std::nullopt;
    if (s_[i_] == '"') {
      auto t = string();
      if (!t) return std::nullopt;
      v.type = JsonValue::Type::String;
      v.text = std::move(*t);
      return v;
    }
    // v is returned untouched, so isNull() depends on Null being the default type of a JsonValue.
    if (word("null")) return v;
    const bool yes = word("true");
    if (yes || word("false")) {
      v.type = JsonValue::Type::Bool;
      v.boolean = yes;
      return v;
    }
    const char* first = s_.data() + i_;
    auto [end, ec] = std::from_chars(first, s_.data() + s_.size(), v.number);
    // from_chars also accepts "inf" and "nan", which JSON does not have; isfinite turns them away.
    if (ec != std::errc() || end == first || !std::isfinite(v.number)) return std::nullopt;
    i_ += static_cast<size_t>(end - first);
    v.type = JsonValue::Type::Number;
    return v;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

}  // namespace

std::optional<JsonObject> JsonObject::Parse(std::string_view text) {
  Parser p(text);
  JsonObject o;
  if (!p.eat('{')) return std::nullopt;
  if (!p.eat('}')) {
    // After a comma the loop demands another key, so a trailing comma as in {"a":1,} fails.
    do {
      p.blanks();
      auto key = p.string();
      if (!key || !p.eat(':')) return std::nullopt;
      auto v = p.value();
      if (!v) return std::nullopt;
      // When a key is repeated, the last value wins.
      o.members_[*key] = std::move(*v);
    } while (p.eat(','));
    if (!p.eat('}')) return std::nullopt;
  }
  // Anything but blanks after the closing brace makes the whole text invalid.
  if (!p.atEnd()) return std::nullopt;
  return o;
}

// The pointer refers into this object's map, so it must not be used after the object is gone.
const JsonValue* JsonObject::find(std::string_view key) const {
  auto it = members_.find(key);
  return it == members_.end() ? nullptr : &it->second;
}

bool JsonObject::isNull(std::string_view key) const {
  const JsonValue* v = find(key);
  // A missing key is not null: the result is true only for a key present with the value null.
  return v && v->type == JsonValue::Type::Null;
}

std::optional<double> JsonObject::number(std::string_view key) const {
  const JsonValue* v = find(key);
  if (!v || v->type != JsonValue::Type::Number) return std::nullopt;
  return v->number;
}

std::optional<int64_t> JsonObject::integer(std::string_view key) const {
  auto n = number(key);
  // Below 9.0e15, just under 2 to the power of 53, a double holds every integer exactly and the
  // cast cannot overflow. 3.0 gives 3, while 3.5 gives nullopt.
  if (!n || std::trunc(*n) != *n || std::fabs(*n) > 9.0e15) return std::nullopt;
  return static_cast<int64_t>(*n);
}

std::optional<std::string> JsonObject::string(std::string_view key) const {
  const JsonValue* v = find(key);
  if (!v || v->type != JsonValue::Type::String) return std::nullopt;
  return v->text;
}

std::optional<bool> JsonObject::boolean(std::string_view key) const {
  const JsonValue* v = find(key);
  if (!v || v->type != JsonValue::Type::Bool) return std::nullopt;
  return v->boolean;
}

}  // namespace kit
