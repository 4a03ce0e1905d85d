// A reader for the flat JSON object the test host reports: members whose values are strings,
// numbers, true, false or null. Nested objects and arrays are refused.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct JsonValue {
  enum class Type { Null, Bool, Number, String };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // UTF-8
};

class JsonObject {
 public:
  // nullopt when the text is not one flat object (trailing blanks allowed).
  static std::optional<JsonObject> Parse(std::string_view text);

  bool has(std::string_view key) const { return find(key) != nullptr; }
  bool isNull(std::string_view key) const;
  std::optional<double> number(std::string_view key) const;
  std::optional<int64_t> integer(std::string_view key) const;  // only whole numbers
  std::optional<std::string> string(std::string_view key) const;
  std::optional<bool> boolean(std::string_view key) const;
  const std::map<std::string, JsonValue, std::less<>>& members() const { return members_; }

 private:
  const JsonValue* find(std::string_view key) const;
  std::map<std::string, JsonValue, std::less<>> members_;
};

}  // namespace kit
