#pragma once

#include <CLI/CLI.hpp>

namespace OrvoCalcs::cli {

// `gas MODEL ...`: Z and density at one state, or at every state of a CSV
// file. Sets exitCode when it runs.
void addGasCommand(CLI::App& app, int& exitCode);

}  // namespace OrvoCalcs::cli
