/*
 * Runs other programs and collects what they print in a file of a temporary folder, where it can
 * be read while they still run. isRunning polls for the exit and stores its code. signal, wait and
 * the destructor go by that code, so an ended process is collected once and gets no more signals.
 */
#include "support/process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brindlemoor {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "brindlemoor-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so the path is taken from the same string
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string readFile(const std::filesystem::path& file) {
  std::ostringstream content;
  // A missing or empty file gives an empty string, so output can be asked for before anything is
  // written.
  content << std::ifstream(file).rdbuf();
  return content.str();
}

void writeFile(const std::filesystem::path& file, std::string_view content) { std::ofstream(file) << content; }

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::string gameProgram() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("brindlemoor"); }

Process::Process(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // The list must end in null, and its pointers reach into command, which has to outlive the
  // spawn.
  arguments.push_back(nullptr);

  const std::string outputFile = scratch.path / "output";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
  // Copying the descriptor makes both streams share one position in the file, so neither writes
  // over the other.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int failure = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failure) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
  // SIGKILL matters only to a program that outlasts the wait after SIGTERM; once the exit code is
  // known, both calls do nothing.
  for (int number : {SIGTERM, SIGKILL}) {
    signal(number);
    wait();
  }
}

void Process::signal(int number) const {
  // Once the process has been collected, the system may give its id to another.
  if (exitCode < 0) kill(id, number);
}

bool Process::isRunning() {
  if (int status = 0; exitCode < 0 && waitpid(id, &status, WNOHANG) == id) {
    // An exit with 3 gives 3; an end by SIGKILL, which is 9, gives 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode < 0;
}

int Process::wait() {
  return eventually([this] { return !isRunning(); }) ? exitCode : -1;
}

}  // namespace brindlemoor
