// The draw objects' message texts in code page 932, as the message boxes take them, and the
// names of the reporting routines.
#pragma once

namespace tsl {

// "ファイル名またはリソース名が長すぎます"
inline constexpr char kNameTooLong[] =
    "\x83t\x83\x40\x83"
    "C\x83\x8b\x96\xbc\x82\xdc\x82\xbd\x82\xcd\x83\x8a\x83\x5c\x81[\x83X\x96\xbc\x82\xaa\x92\xb7"
    "\x82\xb7\x82\xac\x82\xdc\x82\xb7";

// "。:" (after kNameTooLong, before the name)
inline constexpr char kNameFollows[] =
    "\x81"
    "B:";

// "オブジェクト数が多過ぎます"
inline constexpr char kTooManyObjects[] =
    "\x83I\x83u\x83W\x83"
    "F\x83N\x83g\x90\x94\x82\xaa\x91\xbd\x89\xdf\x82\xac\x82\xdc\x82\xb7";

// "BMPファイルを読み込めません。:"
inline constexpr char kImageUnreadable[] =
    "BMP\x83t\x83\x40\x83"
    "C\x83\x8b\x82\xf0\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1\x81"
    "B:";

inline constexpr char kCodeFollows[] = ":code:";

// "スプライトを作成できません"
inline constexpr char kSpriteNotCreated[] =
    "\x83X\x83v\x83\x89\x83"
    "C\x83g\x82\xf0\x8d\xec\x90\xac\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";

inline constexpr char kWhereLoadObject[] = "vnDraw::LoadObject";
inline constexpr char kWhereSwapObject[] = "vnDraw::SwapObject";
inline constexpr char kWhereCreateObject[] = "vnDraw::CreateObject";

}  // namespace tsl
