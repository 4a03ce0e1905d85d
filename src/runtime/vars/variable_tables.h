// The script variables: slots 1 to 679 of the getter and setter tables, each a value read as a
// float and written from one. Slot 0 and the empty slots read 0 and write nothing.
#pragma once

#include <string>

#include "engine_fwd.h"

namespace tsl {

// Fill e.runtime.getters and e.runtime.setters once at start-up, in this order.
void RegisterVariableGetters(Engine& e);
void RegisterVariableSetters(Engine& e);

// Checked access: a slot outside 0 to 679 reads 0 and writes nothing.
float GetVariable(Engine& e, EventBody& body, int slot);
void SetVariable(Engine& e, EventBody& body, int slot, float value);

// What the slots without a variable (and the read-only variables' setters) hold.
float GetVarNone(Engine& e, EventBody& body);
void SetVarNone(Engine& e, EventBody& body, float value);

// The variable's name ("cXpos", "par_b3"), "---" for a slot without one or outside the table.
std::string VariableName(int slot);

}  // namespace tsl
