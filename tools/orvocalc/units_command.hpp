#pragma once

#include <CLI/CLI.hpp>

namespace OrvoCalcs::cli {

// `units [QUANTITY]`: the unit symbols and their protocol codes.
void addUnitsCommand(CLI::App& app, int& exitCode);

}  // namespace OrvoCalcs::cli
