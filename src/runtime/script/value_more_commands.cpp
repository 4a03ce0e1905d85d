/*
 * Binds script command numbers to the functions that carry them out, covering arithmetic, bit,
 * random, time and array commands among others. A constant table pairs each number with its
 * function, and one pass over it at registration writes the pairs into the engine's own command
 * table, e.runtime.commands. The functions are declared in the included headers, so a new command
 * needs its header here and a row in the table.
 */
#include "runtime/script/value_more_commands.h"

#include "engine.h"
#include "runtime/script/array_commands.h"
#include "runtime/script/math_commands.h"
#include "runtime/script/random_commands.h"
#include "runtime/script/time_commands.h"
#include "runtime/script/transfer_commands.h"

namespace tsl {

namespace {

struct Entry {
  int number;
  CommandFn fn;
};

// Rows ascend by number, though the loop does not depend on it. Numbers 6, 14, 15, 32 and 98
// belong to the commands of value_commands.h and have no row.
constexpr Entry kCommands[] = {
    {7, Cmd_GetVarFrom},     {18, Cmd_Random},         {22, Cmd_And},
    {23, Cmd_Xor},           {26, Cmd_AddLimit},       {33, Cmd_SubLimit},
    {45, Cmd_TowardZero},    {47, Cmd_AddRandom},      {68, Cmd_DecimalDigit},
    {69, Cmd_ShiftRight},    {70, Cmd_ShiftLeft},      {73, Cmd_Or},
    {74, Cmd_SetVarOn},      {104, Cmd_SeedRandom},    {109, Cmd_Clamp},
    {114, Cmd_MulAdd},       {141, Cmd_Abs},           {184, Cmd_ArraySet},
    {185, Cmd_ArraySetAt},   {186, Cmd_ArrayGet},      {187, Cmd_GetDateTime},
    {193, Cmd_Mod},          {194, Cmd_Sin256},        {195, Cmd_Cos256},
    {204, Cmd_Sin4096},      {205, Cmd_Cos4096},       {213, Cmd_RandomBetween},
    {217, Cmd_Cycle},        {269, Cmd_Sin},           {270, Cmd_Cos},
    {271, Cmd_Tan},          {272, Cmd_Asin},          {273, Cmd_Acos},
    {274, Cmd_Atan},         {275, Cmd_Atan2},         {276, Cmd_Radians},
    {277, Cmd_Degrees},      {278, Cmd_Hypot},         {279, Cmd_Sqrt},
    {280, Cmd_Pow},          {281, Cmd_Exp},           {282, Cmd_Log},
    {283, Cmd_Log10},        {284, Cmd_Ceil},          {285, Cmd_Floor},
    {286, Cmd_Max},          {287, Cmd_Min},           {288, Cmd_Sign},
    {292, Cmd_CeilMultiple}, {293, Cmd_FloorMultiple}, {294, Cmd_SetInt},
};

}  // namespace

void RegisterValueMoreCommands(Engine& e) {
  for (const Entry& c : kCommands) e.runtime.commands.Set(c.number, c.fn);
}

}  // namespace tsl
