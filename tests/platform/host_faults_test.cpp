/*
 * Covers the fault rules that make named host calls fail, and the module, restart and exit-reason
 * services. Configure reads rules from text, and the host counts calls per name and compares the
 * count with the rules. The tests see the effect in return values: no window, a null module, or
 * false. The later tests use the same rules to show what a failed call leaves unchanged.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host_fixture.h"

namespace plat {
namespace {

using testing::HostFixture;

TEST(HostFaults, CallsFailByNameAndCallNumber) {
  struct Case {
    // A bare name fails each call, "#2" the second one alone, "#2-" the second and all later ones;
    // a comma joins rules. Numbers start at 1.
    const char* rules;
    bool created[4];  // four CreateWindow calls in a row
  };
  const Case cases[] = {
      {"CreateWindow", {false, false, false, false}},
      {"CreateWindow#2", {true, false, true, true}},
      {"CreateWindow#2-", {true, false, false, false}},
      {"CreateWindow#1,CreateWindow#3", {false, true, false, true}},
      {"LoadModule", {true, true, true, true}},
  };
  for (const Case& c : cases) {
    // Each row needs its own host, because call counts live in the host and would otherwise run on
    // from the row before.
    HostFixture f;
    std::string error;
    ASSERT_TRUE(f.host.Faults().Configure(c.rules, &error)) << c.rules << ": " << error;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(f.Open() != kNoWindow, c.created[i]) << c.rules << " call " << i + 1;
    }
  }
}

TEST(HostFaults, UnknownOrMalformedNamesAreRefused) {
  // The last entry starts with a valid rule, which must be dropped too: one unknown name refuses
  // the whole list.
  for (const char* rules :
       {"NoSuchCall", "CreateWindow#0", "CreateWindow#", "CreateWindow#x", "CreateWindow,Nope"}) {
    HostFixture f;
    std::string error;
    EXPECT_FALSE(f.host.Faults().Configure(rules, &error)) << rules;
    EXPECT_FALSE(error.empty()) << rules;
    EXPECT_NE(f.Open(), kNoWindow) << rules;  // nothing was configured
  }
}

TEST(HostFaults, TheCoreRegistersItsFailableCalls) {
  HostFixture f;
  std::vector<std::string> names;
  for (const auto& [name, description] : f.host.Faults().List()) {
    EXPECT_FALSE(description.empty()) << name;
    names.push_back(name);
  }
  // Only these names are required; the list may hold others.
  for (const char* n : {"CreateWindow", "LoadModule", "RegisterClass", "StartProgram"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  }
}

TEST(HostFaults, FailedRegistrationAndInjectedPredicate) {
  // A bare host, because HostFixture registers "DEFAULT" in its constructor and would use up call
  // 1.
  HeadlessHost host({}, {}, nullptr);
  host.Faults().SetPredicate(
      [](std::string_view name, int call) { return name == "RegisterClass" && call == 1; });
  WindowClass wc;
  wc.name = "DEFAULT";
  wc.proc = [](void*, Window, Msg, uintptr_t, intptr_t) -> intptr_t { return 0; };
  // The injected failure leaves nothing registered, so the same class is accepted by call 2. Call
  // 3 is refused as a duplicate, not by the predicate.
  EXPECT_FALSE(host.RegisterClass(wc));
  EXPECT_TRUE(host.RegisterClass(wc));
  EXPECT_FALSE(host.RegisterClass(wc));  // already there
}

// Asks the dynamic linker which file holds cos, which gives the module test the full path of a
// library that is present on this machine. Returns an empty string when the lookup fails.
std::string PathOfTheMathLibrary() {
  Dl_info info{};
  // std::cos is overloaded; the cast picks the double version so that its address can be taken.
  const auto fn = static_cast<double (*)(double)>(&std::cos);
  if (dladdr(reinterpret_cast<void*>(fn), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

TEST(HostModules, OnlyAbsolutePathsAreOpened) {
  const std::string path = PathOfTheMathLibrary();
  ASSERT_FALSE(path.empty());
  ASSERT_EQ(path.front(), '/') << path;
  HostFixture f;
  const std::string name = path.substr(path.rfind('/') + 1);
  EXPECT_EQ(f.host.LoadModule(name), nullptr) << name;  // never through the search path
  EXPECT_EQ(f.host.LoadModule(""), nullptr);
  EXPECT_EQ(f.host.LoadModule("/no/such/libpxtone.so"), nullptr);
  ModuleHandle m = f.host.LoadModule(path);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(f.host.ModuleSymbol(m, "cos"), nullptr);
  EXPECT_EQ(f.host.ModuleSymbol(m, "no_such_symbol_here"), nullptr);
  // glibc's dlsym takes a null handle as "search everything" and would find cos, so the host has
  // to turn null away itself.
  EXPECT_EQ(f.host.ModuleSymbol(nullptr, "cos"), nullptr);
  f.host.FreeModule(m);

  // The fifth call fails, the sixth works again.
  ASSERT_TRUE(f.host.Faults().Configure("LoadModule#5", nullptr));
  // The four loads above all count, the three refused ones included and although no rule was set
  // yet, so this is call 5.
  EXPECT_EQ(f.host.LoadModule(path), nullptr);
  m = f.host.LoadModule(path);
  EXPECT_NE(m, nullptr);
  f.host.FreeModule(m);
}

TEST(HostModules, TheProgramStartsOncePerProcess) {
  HostFixture f;
  ASSERT_TRUE(f.host.Faults().Configure("StartProgram#1", nullptr));
  EXPECT_FALSE(f.host.StartProgram("/games/a/tessaline", "-w"));  // injected: guard not used
  EXPECT_FALSE(f.host.RestartCommandLine().has_value());
  EXPECT_TRUE(f.host.StartProgram("/games/a/tessaline", "-w"));
  // The refused second start must not replace the stored command line, which still ends in "-w"
  // below.
  EXPECT_FALSE(f.host.StartProgram("/games/a/tessaline", "-full"));
  EXPECT_EQ(f.host.RestartCommandLine().value_or(""), "/games/a/tessaline -w");
  EXPECT_EQ(f.host.GetExitReason(), ExitReason::Restart);
}

TEST(HostModules, TheFirstExitReasonStays) {
  HostFixture f;
  EXPECT_EQ(f.host.GetExitReason(), ExitReason::None);
  f.host.SetExitReason(ExitReason::Esc);
  f.host.SetExitReason(ExitReason::Close);
  EXPECT_EQ(f.host.GetExitReason(), ExitReason::Esc);
  struct Case {
    ExitReason r;
    const char* name;
  };
  for (const Case c :
       {Case{ExitReason::Quit, "quit"}, Case{ExitReason::Esc, "esc"},
        Case{ExitReason::Close, "close"}, Case{ExitReason::FatalScreen, "fatal-screen"},
        Case{ExitReason::FatalData, "fatal-data"}, Case{ExitReason::Frames, "frames"},
        Case{ExitReason::Restart, "restart"}, Case{ExitReason::Harness, "harness"}}) {
    EXPECT_STREQ(ExitReasonName(c.r), c.name);
  }
}

}  // namespace
}  // namespace plat
