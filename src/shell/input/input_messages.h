// The input layer's message texts in code page 932.
#pragma once

namespace tsl {

// "DirectInputが使用できません"
inline constexpr char kNoDeviceInput[] =
    "DirectInput\x82\xaa\x8eg\x97p\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";

}  // namespace tsl
