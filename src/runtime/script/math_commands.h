// The arithmetic value commands beyond the four basic operations: limits, bits, multiples,
// digits, table sines and the library's mathematical functions.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// These commands share one signature: the engine, the number of the event to work on and four
// script parameters whose meaning depends on the command. The result goes to a script variable,
// usually p1, and an event that is not found makes the call do nothing. Parameters that a command
// does not use are ignored.
void Cmd_And(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 22
void Cmd_Xor(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 23
// p4 is the limit in hundredths, and its sign decides which side is held; Cmd_SubLimit holds the
// opposite side.
void Cmd_AddLimit(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 26
void Cmd_SubLimit(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 33
void Cmd_TowardZero(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 45
// p1 is the source here, p2 the digit position and p3 the destination. It is the one command in
// this group that also sets cRetVal.
void Cmd_DecimalDigit(Engine& e, int ev, int p1, int p2, int p3, int p4);   // 68
// The result goes to p3, or back to p1 when p3 is 0; Cmd_ShiftLeft does the same.
void Cmd_ShiftRight(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 69
void Cmd_ShiftLeft(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 70
void Cmd_Or(Engine& e, int ev, int p1, int p2, int p3, int p4);             // 73
void Cmd_Clamp(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 109
void Cmd_MulAdd(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 114
void Cmd_Abs(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 141
// Works on truncated integers and leaves p1 alone when the divisor is 0.
void Cmd_Mod(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 193
// One turn is 256 steps here and 4096 in the larger pair; whole turns are masked off.
void Cmd_Sin256(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 194
void Cmd_Cos256(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 195
void Cmd_Sin4096(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 204
void Cmd_Cos4096(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 205
void Cmd_Sin(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 269
void Cmd_Cos(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 270
void Cmd_Tan(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 271
void Cmd_Asin(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 272
void Cmd_Acos(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 273
void Cmd_Atan(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 274
// Takes y from p3 and x from p2, and returns radians.
void Cmd_Atan2(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 275
void Cmd_Radians(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 276
void Cmd_Degrees(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 277
void Cmd_Hypot(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 278
void Cmd_Sqrt(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 279
void Cmd_Pow(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 280
void Cmd_Exp(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 281
void Cmd_Log(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 282
void Cmd_Log10(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 283
void Cmd_Ceil(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 284
void Cmd_Floor(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 285
void Cmd_Max(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 286
void Cmd_Min(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 287
void Cmd_Sign(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 288
// For both multiple commands the result goes to p4, or to p1 when p4 is 0.
void Cmd_CeilMultiple(Engine& e, int ev, int p1, int p2, int p3, int p4);   // 292
void Cmd_FloorMultiple(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 293

}  // namespace tsl
