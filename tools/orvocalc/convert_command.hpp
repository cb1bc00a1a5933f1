#pragma once

#include <CLI/CLI.hpp>

namespace OrvoCalcs::cli {

// `convert VALUE FROM TO`: a pressure or temperature between two units.
void addConvertCommand(CLI::App& app, int& exitCode);

}  // namespace OrvoCalcs::cli
