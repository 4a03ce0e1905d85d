/*
 * Checks how the program's directory is found from argv[0]. A name with a slash is worked on as
 * text: made absolute against the current directory, cleaned of "." and doubled slashes, and cut
 * before its last part. A name without a slash, empty or null, gives the directory of the running
 * binary, which the test looks up through Linux's /proc.
 */
#include "platform/program_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ProgramDirFromArgv0, AbsoluteAgainstTheCurrentDirectoryWithoutTrailingSlash) {
  const std::string cwd = fs::current_path().string();
  struct Case {
    const char* argv0;
    std::string dir;
  } cases[] = {
      {"/usr/games/tessaline", "/usr/games"},
      {"/tessaline", "/"},
      {"//opt//game///tessaline", "/opt/game"},
      {"/opt/./game/tessaline", "/opt/game"},
      {"/opt/game/../tessaline", "/opt/game/.."},  // no lexical folding across a possible link
      {"./tessaline", cwd},
      {"bin/tessaline", cwd + "/bin"},
      {"./games/./mygame/tessaline", cwd + "/games/mygame"},
      {"../tessaline", cwd + "/.."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::ProgramDirFromArgv0(c.argv0), c.dir) << c.argv0;
  }
}

TEST(ProgramDirFromArgv0, WithoutSlashIsTheDirectoryOfTheRunningBinary) {
  // /proc/self/exe is itself a link, so it is resolved before its parent is taken.
  const std::string self = fs::canonical("/proc/self/exe").parent_path().string();
  for (const char* argv0 : {"tessaline", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(plat::ProgramDirFromArgv0(argv0), self) << (argv0 ? argv0 : "(null)");
  }
}

// A link to the binary placed in a game folder runs that game: the link is not followed.
TEST(ProgramDirFromArgv0, KeepsTheDirectoryOfALink) {
  const fs::path root = fs::temp_directory_path() / ("tsl-progdir-" + std::to_string(getpid()));
  fs::create_directories(root / "bin");
  fs::create_directories(root / "game");
  const fs::path link = root / "game" / "tessaline";
  // An aborted run with the same process id may have left the link, and create_symlink fails if
  // the name exists.
  fs::remove(link);
  fs::create_symlink(fs::canonical("/proc/self/exe"), link);
  EXPECT_EQ(plat::ProgramDirFromArgv0(link.c_str()), (root / "game").string());
  fs::remove_all(root);
}

}  // namespace
