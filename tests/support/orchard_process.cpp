/*
 * Runs the executable through the shell, taking its standard output from a pipe and its error
 * stream from a temporary file, which is read and then removed once the child has ended.
 */
#include "support/orchard_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace orchard {

ProcessOutput RunOrchard(const std::string& arguments, const std::string& environment) {
  // ctest runs tests side by side in several processes: one stderr file per process.
  const std::string errFile = ::testing::TempDir() + "orchard_stderr_" + std::to_string(getpid()) + ".txt";
  const std::string command = environment + " " + std::string(ORCHARD_EXE) + " " + arguments + " 2>" + errFile;
  ProcessOutput output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  // Reading until nothing is left comes before pclose, since a child facing a full pipe would
  // wait.
  for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.out.append(buffer, read);
  const int status = pclose(pipe);
  // WEXITSTATUS means something only after a normal exit.
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  output.err = ReadWholeFile(errFile);
  std::remove(errFile.c_str());
  return output;
}

std::vector<Json> TraceLines(const std::string& text) {
  std::vector<Json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

}  // namespace orchard
