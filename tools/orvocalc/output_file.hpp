#pragma once

#include <string>

namespace OrvoCalcs::cli {

// Writes a command's result to stdout (path empty or "-") or to the file at
// path, which is created or replaced. The result is written once, complete,
// so that a command that fails leaves no half-written file. InputError when
// the file cannot be written.
void writeOutput(const std::string& path, const std::string& text);

}  // namespace OrvoCalcs::cli
