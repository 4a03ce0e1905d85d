/*
 * Opens game files for reading and replaces saved files in one step. Both entry points find the
 * host path through ResolveGamePath, and writing first passes the name through IsSafeWriteName. A
 * write goes to a temporary file, which is synced, closed and renamed over the target, after which
 * the directory is synced.
 */
#include "platform/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fault_registry.h"
#include "platform/game_path.h"

namespace plat {
namespace {

// Without a registry nothing is made to fail.
bool Fails(FaultRegistry* faults, std::string_view name) {
  return faults != nullptr && faults->ShouldFail(name);
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncDirectory(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void RegisterFileFaults(FaultRegistry& faults) {
  faults.Register("OpenFile", "opening a game file for reading fails");
  faults.Register("WriteFile",
                  "writing a file the engine saves fails (the target stays as it was)");
}

FILE* OpenGameFile(std::string_view gameName, const char* mode, const std::string& programDir,
                   FaultRegistry* faults) {
  // "r", "rb" and "rt" pass, while "r+" is refused for its plus sign.
  if (mode == nullptr || mode[0] != 'r' || std::strpbrk(mode, "wa+") != nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  if (Fails(faults, "OpenFile")) {
    errno = EIO;
    return nullptr;
  }
  const std::string path = ResolveGamePath(gameName, programDir);
  // The file is opened in binary whatever the mode said, so "rt" translates no line ends; the "e"
  // closes it on exec.
  FILE* f = std::fopen(path.c_str(), "rbe");
  if (f == nullptr) return nullptr;
  struct stat st;
  // On Linux fopen can open a directory for reading, so the type has to be checked afterwards.
  if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
    std::fclose(f);
    errno = EISDIR;
    return nullptr;
  }
  return f;
}

bool WriteGameFileWhole(std::string_view gameName, const void* data, size_t size,
                        const std::string& programDir, FaultRegistry* faults) {
  if (!IsSafeWriteName(gameName) || (data == nullptr && size > 0)) return false;
  const std::string target = ResolveGamePath(gameName, programDir);

  const size_t slash = target.rfind('/');
  // "save/a.dat" splits into "save/" and "a.dat" and gives the template "save/.a.dat.tmp-XXXXXX".
  // The temporary file must share the target's directory because rename cannot cross file systems.
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string_view base =
      std::string_view(target).substr(slash == std::string::npos ? 0 : slash + 1);
  // Room for the suffix within the host's name length limit.
  if (base.size() > 200) base = base.substr(0, 200);
  std::string temp =
      (slash == std::string::npos ? std::string() : dir) + "." + std::string(base) + ".tmp-XXXXXX";

  // mkostemp writes the chosen name into temp, which the rename and the cleanup below rely on.
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // A replaced file keeps its permissions; a new one gets the usual ones.
  struct stat st;
  mode_t mode =
      (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ? (st.st_mode & 07777) : 0644;
  // mkostemp creates the file for its owner only, so the mode has to be set explicitly.
  bool ok = fchmod(fd, mode) == 0;
  ok = ok && !Fails(faults, "WriteFile") && WriteAll(fd, data, size);
  // The data must be on disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  ok = ok && fsync(fd) == 0;
  // close stands before "&& ok" so that the descriptor is closed after an earlier failure too.
  ok = (close(fd) == 0) && ok;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  SyncDirectory(dir);
  return true;
}

}  // namespace plat
