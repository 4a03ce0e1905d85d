// Binding of the tune library: the Windows name "pxtone.dll" is libpxtone.so beside the program.
#include "shell/tune_library.h"

#include <cstring>
#include <string>

#include "engine.h"
#include "shell/shell_messages.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

// Stores the pointer even when it is null and reports whether the symbol was found, so the caller
// can run through the whole list and judge it once.
template <typename Fn>
bool Resolve(Engine& e, plat::ModuleHandle m, const char* name, Fn& out) {
  void* p = e.host.ModuleSymbol(m, name);
  out = reinterpret_cast<Fn>(p);
  return p != nullptr;
}

}  // namespace

void BindTuneLibrary(Engine& e) {
  TuneLibrary& t = e.shell.tunes;
  // Starting from the unbound state means each early return below leaves bound false and the
  // pointers null.
  t = TuneLibrary{};
  const std::string& dir = e.host.ProgramDir();
  if (dir.empty()) return;
  plat::ModuleHandle m = e.host.LoadModule(dir + (dir.back() == '/' ? "" : "/") + "libpxtone.so");
  if (m == nullptr) return;  // absent: no tunes, no message
  PxtoneFunctions& f = t.fn;
  // The &= below does not short-circuit: each symbol is looked up even after one was missing, and
  // a single failure keeps this false.
  bool all = true;
  all &= Resolve(e, m, "pxtone_Ready", f.pxtone_Ready);
  all &= Resolve(e, m, "pxtone_Reset", f.pxtone_Reset);
  all &= Resolve(e, m, "pxtone_Release", f.pxtone_Release);
  all &= Resolve(e, m, "pxtone_Tune_Load", f.pxtone_Tune_Load);
  all &= Resolve(e, m, "pxtone_Tune_Release", f.pxtone_Tune_Release);
  all &= Resolve(e, m, "pxtone_Tune_Start", f.pxtone_Tune_Start);
  all &= Resolve(e, m, "pxtone_Tune_Fadeout", f.pxtone_Tune_Fadeout);
  all &= Resolve(e, m, "pxtone_Tune_SetVolume", f.pxtone_Tune_SetVolume);
  all &= Resolve(e, m, "pxtone_Tune_Stop", f.pxtone_Tune_Stop);
  all &= Resolve(e, m, "pxtone_Tune_IsStreaming", f.pxtone_Tune_IsStreaming);
  all &= Resolve(e, m, "pxtone_Tune_SetLoop", f.pxtone_Tune_SetLoop);
  all &= Resolve(e, m, "pxtone_GetLastError", f.pxtone_GetLastError);
  if (!all) {
    e.host.MessageBox(plat::kNoWindow, kTuneLibraryBroken, kCaption, plat::MsgBoxStyle::Warning);
    e.host.FreeModule(m);
    // The pointers already resolved lead into the module just freed, so the table goes with it.
    t = TuneLibrary{};
    return;
  }
  t.module = m;
  t.bound = true;
}

void ReadyTuneLibrary(Engine& e) {
  TuneLibrary& t = e.shell.tunes;
  if (!t.bound) return;
  void* window = reinterpret_cast<void*>(static_cast<uintptr_t>(e.shell.mainWindow));
  // A nonzero result is success. After a refusal the library stays bound, so ReleaseTuneLibrary
  // still runs its calls and frees the module.
  if (t.fn.pxtone_Ready(window, 2, 22050, 16, 0.1f, 1, nullptr) != 0) return;
  const char* err = t.fn.pxtone_GetLastError();
  std::string text = kTuneLibraryNotReady;
  if (err != nullptr) text.append(err, strnlen(err, 511));
  e.host.MessageBox(e.shell.mainWindow, text, kCaption, plat::MsgBoxStyle::Warning);
}

void ReleaseTuneLibrary(Engine& e) {
  TuneLibrary& t = e.shell.tunes;
  if (!t.bound) return;
  // These calls run code inside the module, so they must come before FreeModule. The reset at the
  // end makes a second call return at the bound check.
  t.fn.pxtone_Tune_Stop();
  t.fn.pxtone_Tune_Release();
  t.fn.pxtone_Release();
  e.host.FreeModule(t.module);
  t = TuneLibrary{};
}

}  // namespace tsl
