// Getters of the input variables (all read only): the latched mouse buttons, the game keys, pads
// 1 and 2, the hold counters, and the combined inputs that OR the replayed flags, the keys and
// pad 1.
#pragma once

#include "runtime/vars/value_conversions.h"
#include "runtime/vars/variable_links.h"

namespace tsl {

struct ReadOnly {
  static constexpr VariableSetFn Set = nullptr;
};

template <MouseLatch W>
struct MouseFlagVar : ReadOnly {
  static float Get(Engine& e, EventBody&) { return BoolToVar(MouseLatched(e, W)); }
};

// Slots 600 to 608 follow the order of GameKey.
template <int K>
struct GameKeyVar : ReadOnly {
  static float Get(Engine& e, EventBody&) {
    return BoolToVar(GameKeyHeld(e, static_cast<GameKey>(K)));
  }
};

inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

// Directions 0 to 3: up, right, down, left, as the sign of an axis.
inline bool PadPoints(Engine& e, int pad, int dir) {
  switch (dir) {
    case 0:
      return PadAxis(e, pad, kAxisY) < 0;
    case 1:
      return PadAxis(e, pad, kAxisX) > 0;
    case 2:
      return PadAxis(e, pad, kAxisY) > 0;
    default:
      return PadAxis(e, pad, kAxisX) < 0;
  }
}

template <int Pad, int Dir>
struct PadDirectionVar : ReadOnly {
  static float Get(Engine& e, EventBody&) { return PadPoints(e, Pad, Dir) ? 1.0f : 0.0f; }
};

// Buttons from 0: logical button K + 1.
template <int Pad, int K>
struct PadButtonVar : ReadOnly {
  static float Get(Engine& e, EventBody&) { return BoolToVar(PadLogicalButton(e, Pad, K + 1)); }
};

template <int Pad, int K>
struct PadAxisVar : ReadOnly {
  static float Get(Engine& e, EventBody&) { return IntToVar(PadAxis(e, Pad, K)); }
};

// The physical button number plus 1 when exactly one of buttons 0 to 11 is pressed, else 0.
template <int Pad>
struct PadButtonNumberVar : ReadOnly {
  static float Get(Engine& e, EventBody&) {
    int found = 0;
    int pressed = 0;
    for (int b = 0; b < 12; ++b) {
      if (PadPhysicalButton(e, Pad, b) != 0) {
        ++pressed;
        found = b + 1;
      }
    }
    return pressed == 1 ? IntToVar(found) : 0.0f;
  }
};

// Directions 0 to 3 (replayed flag, arrow key, pad 1 axis).
template <int Dir>
struct CombinedDirectionVar : ReadOnly {
  static float Get(Engine& e, EventBody&) {
    const bool on = ReplayFlag(e, Dir) != 0 || GameKeyHeld(e, static_cast<GameKey>(Dir)) != 0 ||
                    PadPoints(e, 1, Dir);
    return on ? 1.0f : 0.0f;
  }
};

// Buttons from 0 (replayed button K + 1, left Shift, Z, X or C, pad 1 logical button K + 1).
template <int K>
struct CombinedButtonVar : ReadOnly {
  static float Get(Engine& e, EventBody&) {
    const bool on = ReplayFlag(e, 4 + K) != 0 ||
                    GameKeyHeld(e, static_cast<GameKey>(kKeyShift + K)) != 0 ||
                    PadLogicalButton(e, 1, K + 1) != 0;
    return on ? 1.0f : 0.0f;
  }
};

template <int K>
struct PressedThisFrameVar : ReadOnly {
  static float Get(Engine& e, EventBody&) { return HoldCounter(e, K) == 1 ? 1.0f : 0.0f; }
};

template <int K>
struct HoldCounterVar : ReadOnly {
  static float Get(Engine& e, EventBody&) { return IntToVar(HoldCounter(e, K)); }
};

}  // namespace tsl
