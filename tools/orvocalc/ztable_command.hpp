#pragma once

#include <CLI/CLI.hpp>

namespace OrvoCalcs::cli {

// `ztable MODEL ...`: the compressibility factor table of a configuration;
// `ztable --from-config FILE`: the same from the configuration's gas data and
// ranges, written back into it. Sets exitCode when it runs.
void addZTableCommand(CLI::App& app, int& exitCode);

}  // namespace OrvoCalcs::cli
