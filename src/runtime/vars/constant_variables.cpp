#include "runtime/vars/constant_variables.h"

#include "engine.h"

namespace tsl {

float GetRandomUnit(Engine& e, EventBody&) {
  return static_cast<float>(e.runtime.random.Next()) / 32768;
}

// The quotient is a float; doubling it stays float; the float nearest 0.99999 is subtracted.
float GetRandomSigned(Engine& e, EventBody&) {
  const float unit = static_cast<float>(e.runtime.random.Next()) / 32768;
  return unit * 2 - 0.99999f;
}

float GetDebugFlag(Engine&, EventBody&) {
  return 0.0f;
}

float GetNoVariable(Engine&, EventBody&) {
  return 0.0f;
}

}  // namespace tsl
