// A headless host with one registered class and its main window; the window procedure records
// every message it receives and hands it to the default procedure.
#pragma once

#include <vector>

#include "platform/headless/headless_host.h"

namespace plat::testing {

struct Received {
  Msg msg;
  uintptr_t wparam;
  intptr_t lparam;
  bool operator==(const Received&) const = default;
};

class HostFixture {
 public:
  explicit HostFixture(HeadlessOptions options = {}, std::vector<ScriptedEvent> script = {},
                       bool doubleClicks = true, std::FILE* log = nullptr)
      : host(options, std::move(script), log) {
    WindowClass wc;
    wc.name = "DEFAULT";
    wc.proc = &Proc;
    wc.context = this;
    wc.doubleClicks = doubleClicks;
    host.RegisterClass(wc);
  }

  // The window of the engine: 640x480 centred on the default desktop.
  Window Open() {
    WindowCreate c;
    c.className = "DEFAULT";
    c.title = "Game";
    c.x = 640;
    c.y = 300;
    c.width = 640;
    c.height = 480;
    return host.CreateWindow(c);
  }

  // Dispatches everything queued (a Quit stops the drain and is recorded as received).
  void Drain() {
    Message m;
    while (host.PeekMessage(m)) {
      if (m.msg == Msg::Quit) {
        received.push_back({m.msg, m.wparam, m.lparam});
        return;
      }
      host.DispatchMessage(m);
    }
  }

  // Messages of one kind that reached the procedure.
  std::vector<Received> Only(Msg msg) const {
    std::vector<Received> out;
    for (const Received& r : received) {
      if (r.msg == msg) out.push_back(r);
    }
    return out;
  }

  HeadlessHost host;
  std::vector<Received> received;

 private:
  static intptr_t Proc(void* context, Window w, Msg msg, uintptr_t wparam, intptr_t lparam) {
    auto* self = static_cast<HostFixture*>(context);
    self->received.push_back({msg, wparam, lparam});
    return self->host.DefWindowProc(w, msg, wparam, lparam);
  }
};

}  // namespace plat::testing
