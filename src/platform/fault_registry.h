// Fault injection: every platform call that the engine has a failure branch for asks this
// registry before it does its work, so the failure paths can be driven from tests and the harness.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class FaultRegistry {
 public:
  // Declares a failable call (for `--fail list`); registering twice is harmless.
  void Register(std::string_view name, std::string_view description);

  // Parses "NAME", "NAME#k" or "NAME#k-" (comma-separated list). Returns false and leaves the
  // registry unchanged when an item names no registered call or is malformed.
  bool Configure(std::string_view rules, std::string* error);

  // In-process tests may decide per call instead: (name, 1-based call number) -> fail.
  using Predicate = std::function<bool(std::string_view name, int call)>;
  void SetPredicate(Predicate p) { predicate_ = std::move(p); }

  // Counts one call of `name` and tells whether it must fail.
  bool ShouldFail(std::string_view name);

  int Calls(std::string_view name) const;
  // Registered names with their descriptions, sorted by name.
  std::vector<std::pair<std::string, std::string>> List() const;

 private:
  struct Rule {
    int first = 1;  // first failing call
    int last = -1;  // last failing call, -1 = no end
  };
  std::map<std::string, std::string, std::less<>> known_;
  std::map<std::string, std::vector<Rule>, std::less<>> rules_;
  std::map<std::string, int, std::less<>> calls_;
  Predicate predicate_;
};

}  // namespace plat
