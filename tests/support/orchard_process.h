#pragma once
// Runs the built `orchard` executable as a child process, for the tests of
// its command-line tools and of the window it opens; the files it writes are
// read with ReadWholeFile.
#include <string>
#include <vector>

#include "platform/lenient_json.h"
#include "support/test_files.h"

namespace orchard {

struct ProcessOutput {
  int status = -1;  // the exit status; -1 when it did not exit by itself
  std::string out;
  std::string err;
};

// `orchard ARGUMENTS`, both streams kept apart. `environment` goes before the
// command, e.g. "SDL_AUDIODRIVER=none".
ProcessOutput RunOrchard(const std::string& arguments, const std::string& environment = {});

// The lines of a trace (`--trace`), one JSON object a line.
std::vector<Json> TraceLines(const std::string& text);

}  // namespace orchard
