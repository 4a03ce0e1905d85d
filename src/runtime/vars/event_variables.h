// Getters and setters of the event variables: fields of the body passed, read and written with
// the conversions of their storage type, and the routines whose reads compute or whose writes do
// more than store.
#pragma once

#include <cstdint>
#include <type_traits>

#include "runtime/event_body.h"
#include "runtime/vars/value_conversions.h"

namespace tsl {

struct Engine;

template <typename T>
float FieldToVar(T v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t>);
    return IntToVar(v);
  }
}

template <typename T>
void VarToField(T& field, float v) {
  if constexpr (std::is_same_v<T, float>) {
    field = v;
  } else if constexpr (std::is_same_v<T, int16_t>) {
    field = VarToInt16(v);
  } else {
    static_assert(std::is_same_v<T, int32_t>);
    field = VarToInt(v);
  }
}

// A character field named by its member pointer.
template <auto Field>
struct BodyField {
  static float Get(Engine&, EventBody& b) { return FieldToVar(b.character.*Field); }
  static void Set(Engine&, EventBody& b, float v) { VarToField(b.character.*Field, v); }
};

// Element K of a character array field (the locals b, i, l, f).
template <auto Array, int K>
struct BodyFieldAt {
  static float Get(Engine&, EventBody& b) { return FieldToVar((b.character.*Array)[K]); }
  static void Set(Engine&, EventBody& b, float v) { VarToField((b.character.*Array)[K], v); }
};

float GetHalfFrameToggle(Engine& e, EventBody& b);  // dHalfAB
void SetHalfFrameToggle(Engine& e, EventBody& b, float v);
void SetAnimY(Engine& e, EventBody& b, float v);      // cAnimY: moves the base rectangle
void SetPathEvent(Engine& e, EventBody& b, float v);  // cPthEvt: starts a route

// Centre offset plus position.
float GetCentreX(Engine& e, EventBody& b);  // cCentX
float GetCentreY(Engine& e, EventBody& b);
void SetCentreOffsetX(Engine& e, EventBody& b, float v);
void SetCentreOffsetY(Engine& e, EventBody& b, float v);
float GetCentreNowX(Engine& e, EventBody& b);  // cCentnX
float GetCentreNowY(Engine& e, EventBody& b);
void SetCentreNowX(Engine& e, EventBody& b, float v);
void SetCentreNowY(Engine& e, EventBody& b, float v);
float GetCentreDrawX(Engine& e, EventBody& b);  // dCentdX
float GetCentreDrawY(Engine& e, EventBody& b);

// Left and top edges of the image zoomed about the centre of its unzoomed frame.
float GetZoomedNowX(Engine& e, EventBody& b);  // cZXnpos
float GetZoomedNowY(Engine& e, EventBody& b);
float GetZoomedDrawX(Engine& e, EventBody& b);  // dZXdpos
float GetZoomedDrawY(Engine& e, EventBody& b);

// cScrCnt scaled by 0.1, 0.01, 0.001.
float GetScriptCount01(Engine& e, EventBody& b);
float GetScriptCount001(Engine& e, EventBody& b);
float GetScriptCount0001(Engine& e, EventBody& b);

}  // namespace tsl
