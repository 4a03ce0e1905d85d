// Directions and speeds: the direction and distance to another event, the direction of the own
// velocity, velocities from a direction, thrust, the polar velocity (cMAngle, cMSpeed), moving
// along a direction, aiming, and the distance of a point from a line.
#pragma once

#include <cstdint>

#include "engine_fwd.h"

namespace tsl {

// Entry i of the constant direction vectors of `steps` (8 to 128) per turn: ten thousand times
// the unit step, truncated toward zero.
int32_t DirectionVectorX(int steps, int i);
int32_t DirectionVectorY(int steps, int i);

// from's cRetVal := the direction in angle units of the centre vector from `from` to `to`; from
// an event to itself, of the way back from its now centre to its committed one.
void SetRetToAngle(Engine& e, int from, int to);

void Cmd_AimAt(Engine& e, int ev, int p1, int p2, int p3, int p4);              // 46
void Cmd_SetDirSpeed256(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 48
void Cmd_AddSpeedDir256L(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 49
void Cmd_AngleTo256(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 55
void Cmd_SetDirSpeed128(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 56
void Cmd_AddSpeedDir128(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 57
void Cmd_AngleTo128(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 58
void Cmd_SetDirSpeed64(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 59
void Cmd_AddSpeedDir64(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 60
void Cmd_AngleTo64(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 61
void Cmd_SetDirSpeed32(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 62
void Cmd_AddSpeedDir32(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 63
void Cmd_AngleTo32(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 64
void Cmd_SetDirSpeed16(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 65
void Cmd_AddSpeedDir16(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 66
void Cmd_AngleTo16(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 67
void Cmd_DistanceTo(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 71
void Cmd_StepForward(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 85
void Cmd_MoveAlong256(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 90
void Cmd_VelocityDir16(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 110
void Cmd_AddVelocity(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 111
void Cmd_AddSpeedDir256(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 113
void Cmd_VelocityDir32(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 115
void Cmd_TurnAndAccelerate(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 125
void Cmd_VelocityDir8(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 143
void Cmd_SetDirSpeed4096(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 207
void Cmd_AddSpeed4096(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 208
void Cmd_AngleTo4096(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 209
void Cmd_DistanceToLine(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 223
void Cmd_MoveAlong4096(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 224

// Sets the handlers above into e.runtime.commands by number.
void RegisterDirectionSpeedCommands(Engine& e);

}  // namespace tsl
