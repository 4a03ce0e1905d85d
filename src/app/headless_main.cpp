// tessaline-headless: the engine on the headless backend, for tests (see --help).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/headless/headless_options.h"
#include "platform/headless/input_script.h"
#include "platform/headless/whole_file.h"
#include "shell/run_engine.h"

namespace {

// Writes the bytes as they are, so a percent sign in a path or an option is not taken as a format.
void Say(const std::string& text, std::FILE* to) {
  std::fwrite(text.data(), 1, text.size(), to);
}

int Misuse(const std::string& what) {
  Say("tessaline-headless: " + what + "\n(see tessaline-headless --help)\n", stderr);
  return 1;
}

// Doubles the buffer after each failed getcwd, whatever the error, from 4096 up to 2097152 bytes;
// a failure at that last size gives ".".
std::string CurrentDirectory() {
  std::vector<char> buf(4096);
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (buf.size() > (1u << 20)) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

// Absolute, without a trailing slash (the root stays "/").
std::string ProgramDirectory(const std::string& given) {
  // Filling in an empty argument first also makes front() below valid, since it needs a non-empty
  // string.
  std::string dir = given.empty() ? CurrentDirectory() : given;
  if (dir.front() != '/') dir = CurrentDirectory() + "/" + dir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// "/usr/bin/x" gives "x", and a name without a slash is kept whole. A null or empty argv0 falls
// back to the fixed program name.
std::string BaseName(const char* argv0) {
  std::string s = argv0 != nullptr && argv0[0] != '\0' ? argv0 : "tessaline-headless";
  const size_t slash = s.rfind('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

// Makes only the last component, so the parent must already exist. A path that exists but is not a
// directory gives false.
bool EnsureDirectory(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return mkdir(dir.c_str(), 0777) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // With argc 0 both ends are argv, which gives an empty list; starting at argv + 1 would put the
  // start past the end.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  const std::optional<plat::HeadlessOptions> options = plat::ParseHeadlessOptions(args, error);
  if (!options) return Misuse(error);
  if (options->help) {
    Say(plat::HeadlessUsage(), stdout);
    return 0;
  }
  if (options->failList) {
    plat::HeadlessHost host(*options, {}, nullptr);
    for (const auto& [name, description] : host.Faults().List()) {
      Say(name + "\t" + description + "\n", stdout);
    }
    return 0;
  }

  std::vector<plat::ScriptedEvent> script;
  if (!options->input.empty()) {
    std::string text;
    if (!plat::ReadWholeFile(options->input, text)) {
      return Misuse("cannot read the input file " + options->input);
    }
    if (!plat::ParseInputScript(text, script, &error)) {
      return Misuse("input file " + options->input + ", " + error);
    }
  }
  if (!options->dumpFrames.empty() && !EnsureDirectory(options->dumpFrames)) {
    return Misuse("cannot make the directory " + options->dumpFrames);
  }
  // Opened only after the input script and the dump directory have passed, so the error returns
  // above have no log to close.
  std::FILE* log = stderr;
  if (!options->messages.empty()) {
    log = std::fopen(options->messages.c_str(), "w");
    if (log == nullptr) return Misuse("cannot write the message log " + options->messages);
  }

  int status = 1;
  {
    // The inner block ends the host's life before the log it was given is closed below.
    plat::HeadlessHost host(*options, std::move(script), log);
    if (!options->fail.empty() && !host.Faults().Configure(options->fail, &error)) {
      if (log != stderr) std::fclose(log);
      return Misuse("--fail: " + error);
    }
    const std::string programDir = ProgramDirectory(options->programDir);
    host.SetProgramDir(programDir);
    // Only the file name of argv[0] is kept: with program directory "/games/a" and argv[0]
    // "./bin/run" the command line starts with "/games/a/run".
    std::string commandLine = programDir + "/" + BaseName(argc > 0 ? argv[0] : nullptr);
    if (!options->optionText.empty()) commandLine += " " + options->optionText;
    tsl::RunEngine(host, options->optionText, commandLine);
    status = host.Finish();
  }
  if (log != stderr) std::fclose(log);
  return status;
}
