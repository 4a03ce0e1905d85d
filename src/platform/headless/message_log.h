// The test host's record of message boxes: one UTF-8 line per box,
// "warning|question|info<TAB>caption<TAB>text", with line breaks, tabs and backslashes escaped.
#pragma once

#include <string>
#include <string_view>

#include "platform/host.h"

namespace plat {

// Shift-JIS text as one log field: a line break (CR LF, LF or CR) becomes "\n", a tab "\t", a
// backslash "\\", a byte that starts no valid code page 932 character "\xNN"; the rest UTF-8.
std::string EscapeSjisField(std::string_view sjis);

// UTF-8 text as one log field, with the same escapes for line breaks, tabs and backslashes.
std::string EscapeUtf8Field(std::string_view utf8);

// The whole line, without its line feed.
std::string MessageLogLine(MsgBoxStyle style, std::string_view captionUtf8,
                           std::string_view textSjis);

}  // namespace plat
