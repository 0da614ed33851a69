#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brindlemoor {

/// A new, empty folder that is removed with all it holds.
struct TemporaryFolder {
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::filesystem::path path;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view content);

/// Waits for something outside this process, and says whether it came before a very generous deadline.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// The game's own program, built beside the tests.
std::string gameProgram();

/// Another program, which is ended with this object at the latest.
class Process {
 public:
  /// To change its environment, start the command with "env".
  explicit Process(std::vector<std::string> command);
  ~Process();

  void signal(int number) const;
  bool isRunning();
  /// Waits for its exit code, which is 128 plus the signal if one killed it, or -1 if it does not end.
  int wait();
  /// What it has written to its standard output and error so far.
  std::string output() const { return readFile(scratch.path / "output"); }

 private:
  TemporaryFolder scratch;
  int id = 0;
  int exitCode = -1;
};

}  // namespace brindlemoor
