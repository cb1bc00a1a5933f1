#pragma once

#include <CLI/CLI.hpp>

namespace OrvoCalcs::cli {

// `gas MODEL ...`: Z and density at one state.
// `ztable MODEL ...`: the compressibility factor table of a configuration.
// Each command sets exitCode when it runs.
void addGasCommand(CLI::App& app, int& exitCode);
void addZTableCommand(CLI::App& app, int& exitCode);

}  // namespace OrvoCalcs::cli
