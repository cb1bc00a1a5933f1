#pragma once

#include <CLI/CLI.hpp>

namespace OrvoCalcs::cli {

// `check FILE.json [--json]`: runs the configuration check on a file and
// reports its outcome in words.
void addCheckCommand(CLI::App& app, int& exitCode);

}  // namespace OrvoCalcs::cli
