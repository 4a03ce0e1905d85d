// The test host's report of a run: one flat JSON object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace plat {

struct RunReport {
  ExitReason reason = ExitReason::None;
  int frames = 0;
  int passes = 0;
  int loaderPasses = 0;
  uint32_t clock = 0;
  int scene = 0;
  std::string title;  // UTF-8
  int messages = 0;
  std::optional<std::string> restart;  // the built command line (host bytes)
};

// A JSON string literal. Bytes that are not valid UTF-8 become \u00XX (the byte as a code point),
// so the report stays valid JSON whatever the host bytes were.
std::string JsonString(std::string_view text);

std::string RunReportJson(const RunReport& r);

}  // namespace plat
