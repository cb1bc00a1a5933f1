#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "orvocalc/gas_models.hpp"
#include "orvocalc/gas_options.hpp"

namespace OrvoCalcs::cli {

// The model names for messages: "sgerg88, aga8-gross1, ...".
std::string modelNames();

// The model of a name as typed on the command line, or null.
const GasModelInfo* findGasModel(std::string_view name);

// "'sgergg' is not a model (did you mean sgerg88?) (sgerg88, ...)".
std::string unknownModelMessage(std::string_view name);

using ModelRun = std::function<int(const GasModelInfo&, const GasOptionText&)>;
using StateOptions = std::function<void(CLI::App&, const GasModelInfo&, GasOptionText&)>;

// One subcommand per model under `command`: the state options of the command
// (added by stateOptions), then the model's own inputs. A word after the
// command that names no model is reported with the list of models, unless
// `modelOptional` says the command has a form without one. The model's
// subcommand sets exitCode to what run returns.
void addModelSubcommands(CLI::App& command, int& exitCode, const StateOptions& stateOptions, const ModelRun& run,
                         const std::function<bool()>& modelOptional = {});

}  // namespace OrvoCalcs::cli
