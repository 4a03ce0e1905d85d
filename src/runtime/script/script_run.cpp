#include "runtime/script_run.h"

#include <cstdint>

#include "core/float_to_int.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/script/script_interpreter.h"
#include "runtime/vars/variable_tables.h"

namespace tsl {

namespace {

const EventRecord* ContainerAt(Engine& e, int c) {
  const EventRecord* r = EventAt(e, c);
  return r != nullptr && r->kind == kKindScript ? r : nullptr;
}

// True when a line bound forbids another line; the run then ends in every loop.
bool OutOfLines(ScriptState& s) {
  if (s.runLines >= s.limits.linesPerRun ||
      (s.frameMarked && s.frameLines >= s.limits.linesPerFrame)) {
    s.ended = true;
  }
  return s.ended;
}

// Lines of container c for event ev from line 0 until the counter leaves the container. The
// container index stays as found, but both records are looked up anew for every line since a
// handler may rewrite either (a script may rewrite itself).
void RunLines(Engine& e, int ev, int c) {
  ScriptState& s = e.runtime.script;
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  run->body.character.lineCounter = 0;
  ++s.depth;
  const RoutineTable<CommandFn, kCommandCount>& commands = e.runtime.commands;
  for (;;) {
    const EventRecord* box = EventAt(e, c);
    if (box == nullptr || OutOfLines(s)) break;
    const CommandRecord line = box->body.script.lines[run->body.character.lineCounter];
    ++s.runLines;
    ++s.frameLines;
    if (const CommandFn fn = commands.Slot(line.command)) {
      fn(e, ev, line.p1, line.p2, line.p3, line.p4);
    }
    run = EventAt(e, ev);
    if (run == nullptr || s.ended) break;
    int32_t& counter = run->body.character.lineCounter;
    // A counter below -1 would read before the container: the script ends for this frame.
    if (counter < -1) break;
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    if (counter < 0 || counter >= kScriptLines) break;
  }
  --s.depth;
}

}  // namespace

void RunScript(Engine& e, int ev) {
  const EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  const int c = r->body.character.scriptContainer;
  if (ContainerAt(e, c) == nullptr) return;
  ScriptState& s = e.runtime.script;
  // A script started by a command inside another run shares that run's bounds.
  if (s.depth == 0) {
    s.runLines = 0;
    s.ended = false;
  } else if (s.depth > s.limits.callDepth) {
    return;
  }
  RunLines(e, ev, c);
}

void CallScript(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int c = p2 != 0 ? TruncToInt(GetVariable(e, run->body, p2)) : p1;
  ScriptState& s = e.runtime.script;
  if (ContainerAt(e, c) == nullptr || s.depth > s.limits.callDepth) return;
  const int32_t caller = run->body.character.lineCounter;
  RunLines(e, ev, c);
  if (EventRecord* back = EventAt(e, ev)) back->body.character.lineCounter = caller;
}

void BeginScriptFrame(Engine& e) {
  ScriptState& s = e.runtime.script;
  s.frameLines = 0;
  s.frameMarked = true;
}

}  // namespace tsl
