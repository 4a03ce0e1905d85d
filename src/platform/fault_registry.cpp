/*
 * Decides, call by call, whether a named operation has to fail. Names are registered first,
 * Configure then checks rule text against them and stores ranges of call numbers, and ShouldFail
 * counts each call and compares the count with those ranges. Rules and counts only accumulate over
 * the registry's life.
 */
#include "platform/fault_registry.h"

#include <charconv>

namespace plat {

void FaultRegistry::Register(std::string_view name, std::string_view description) {
  // emplace keeps the existing entry, so the first description of a name stays.
  known_.emplace(std::string(name), std::string(description));
}

bool FaultRegistry::Configure(std::string_view rules, std::string* error) {
  // Rules gather here and are merged only after the last item has parsed, which keeps a bad item
  // from leaving half a list active.
  std::map<std::string, std::vector<Rule>, std::less<>> parsed;
  size_t pos = 0;
  while (pos <= rules.size()) {
    size_t comma = rules.find(',', pos);
    if (comma == std::string_view::npos) comma = rules.size();
    std::string_view item = rules.substr(pos, comma - pos);
    pos = comma + 1;
    if (item.empty()) {
      // Empty items are skipped, so "OpenFile,,WriteFile" and a trailing comma are accepted.
      if (comma == rules.size()) break;
      continue;
    }
    Rule rule;
    std::string_view name = item;
    if (size_t hash = item.find('#'); hash != std::string_view::npos) {
      name = item.substr(0, hash);
      std::string_view num = item.substr(hash + 1);
      // "OpenFile#3" fails the third call only, "OpenFile#3-" the third and all later ones, and a
      // name without '#' keeps the Rule defaults and fails from the first call on.
      bool open = !num.empty() && num.back() == '-';
      if (open) num.remove_suffix(1);
      int k = 0;
      auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), k);
      if (num.empty() || ec != std::errc() || end != num.data() + num.size() || k < 1) {
        if (error) *error = "bad call number in '" + std::string(item) + "'";
        return false;
      }
      rule.first = k;
      rule.last = open ? -1 : k;
    }
    if (!known_.contains(name)) {
      if (error) *error = "unknown failable call '" + std::string(name) + "'";
      return false;
    }
    parsed[std::string(name)].push_back(rule);
  }
  for (auto& [name, rules] : parsed) {
    auto& dst = rules_[name];
    dst.insert(dst.end(), rules.begin(), rules.end());
  }
  return true;
}

bool FaultRegistry::ShouldFail(std::string_view name) {
  auto it = calls_.find(name);
  if (it == calls_.end()) it = calls_.emplace(std::string(name), 0).first;
  // Counting comes before the predicate, so call numbers stay right for the ranges even when the
  // predicate decides.
  int call = ++it->second;
  if (predicate_ && predicate_(name, call)) return true;
  auto r = rules_.find(name);
  if (r == rules_.end()) return false;
  for (const Rule& rule : r->second) {
    if (call >= rule.first && (rule.last < 0 || call <= rule.last)) return true;
  }
  return false;
}

int FaultRegistry::Calls(std::string_view name) const {
  auto it = calls_.find(name);
  return it == calls_.end() ? 0 : it->second;
}

std::vector<std::pair<std::string, std::string>> FaultRegistry::List() const {
  return {known_.begin(), known_.end()};
}

}  // namespace plat
