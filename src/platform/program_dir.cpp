/*
 * Works out the program's directory from argv[0], falling back on /proc/self/exe and then the
 * current directory. Paths are handled as text, so symbolic links in the given path are kept.
 * Failures in the helpers surface as empty strings, which the callers test.
 */
#include "platform/program_dir.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace plat {
namespace {

std::string CurrentDir() {
  std::vector<char> buf(PATH_MAX);
  // The buffer doubles only on ERANGE, and eight tries bound the growth.
  for (int tries = 0; tries < 8; ++tries) {
    if (getcwd(buf.data(), buf.size()) != nullptr) return std::string(buf.data());
    if (errno != ERANGE) return std::string();
    buf.resize(buf.size() * 2);
  }
  return std::string();
}

std::string ExecutablePath() {
  std::vector<char> buf(PATH_MAX);
  for (int tries = 0; tries < 8; ++tries) {
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return std::string();
    // readlink adds no terminator and cuts silently, so a completely filled buffer counts as too
    // small and is retried.
    if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
    buf.resize(buf.size() * 2);
  }
  return std::string();
}

// Drops empty and "." components; ".." stays, since folding it lexically would cross a link
// differently from the file system.
std::string Tidy(std::string_view absolute) {
  std::string out;
  size_t i = 0;
  while (i < absolute.size()) {
    size_t j = absolute.find('/', i);
    if (j == std::string_view::npos) j = absolute.size();
    const std::string_view part = absolute.substr(i, j - i);
    if (!part.empty() && part != ".") {
      out += '/';
      out += part;
    }
    // Steps past the slash; "/a//./b" comes out as "/a/b".
    i = j + 1;
  }
  return out.empty() ? std::string("/") : out;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  // A slash at index 0 is the root itself: "/run" gives "/", while "/game/run" gives "/game".
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

std::string ProgramDirFromArgv0(const char* argv0) {
  // A null argv0 becomes an empty view and takes the no-slash branch.
  const std::string_view given = argv0 != nullptr ? std::string_view(argv0) : std::string_view();
  if (given.find('/') == std::string_view::npos) {
    const std::string dir = DirectoryOf(ExecutablePath());
    return dir.empty() ? CurrentDir() : dir;
  }
  std::string absolute;
  if (given.front() == '/') {
    absolute = std::string(given);
  } else {
    const std::string cwd = CurrentDir();
    if (cwd.empty()) return DirectoryOf(ExecutablePath());
    absolute = cwd + "/" + std::string(given);
  }
  // Tidying comes first so that "/g/./run" yields "/g" and not "/g/.".
  return DirectoryOf(Tidy(absolute));
}

}  // namespace plat
