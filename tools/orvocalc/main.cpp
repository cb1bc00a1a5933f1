// orvocalc: the library's gas calculations, unit conversions and
// configuration check from the command line.

#include <orvocalcs/orvo_calcs_class.hpp>

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

#include "orvocalc/check_command.hpp"
#include "orvocalc/command_support.hpp"
#include "orvocalc/convert_command.hpp"
#include "orvocalc/gas_command.hpp"
#include "orvocalc/model_subcommands.hpp"
#include "orvocalc/units_command.hpp"
#include "orvocalc/ztable_command.hpp"

#ifndef ORVOCALC_VERSION
#define ORVOCALC_VERSION "unknown"
#endif

namespace {

// `gas WORD ...` and `ztable WORD ...` with a WORD that names no model: the
// options that follow belong to no command, and the parser would complain
// about them instead of the word. Said first, with the nearest model.
bool reportUnknownModel(int argc, char** argv) {
    using namespace OrvoCalcs::cli;
    if (argc < 3) return false;
    const std::string command = argv[1];
    const std::string word = argv[2];
    if ((command != "gas" && command != "ztable") || word.empty() || word[0] == '-' ||
        findGasModel(word) != nullptr) {
        return false;
    }
    std::cerr << "orvocalc: " << command << ": " << unknownModelMessage(word) << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace OrvoCalcs::cli;
    if (reportUnknownModel(argc, argv)) {
        return kExitBadInput;
    }

    CLI::App app{"Gas compressibility, unit conversions and configuration checks of the OrvoCalcs "
                 "library.\nResults go to stdout, messages to stderr. Exit status: 0 success, 1 a "
                 "calculation or configuration that failed with a status, 2 unusable input.",
                 "orvocalc"};
    app.set_version_flag("--version", std::string("orvocalc ") + ORVOCALC_VERSION + " (library revision " +
                                          std::to_string(OrvoCalcs::OrvoCalcsClass::getRevision()) + ")");
    app.require_subcommand(1);

    int exitCode = kExitSuccess;
    addGasCommand(app, exitCode);
    addZTableCommand(app, exitCode);
    addConvertCommand(app, exitCode);
    addCheckCommand(app, exitCode);
    addUnitsCommand(app, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help and --version.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitBadInput;
    } catch (const InputError& e) {
        std::cerr << "orvocalc: " << e.what() << '\n';
        return kExitBadInput;
    } catch (const std::exception& e) {
        std::cerr << "orvocalc: internal error: " << e.what() << '\n';
        return kExitBadInput;
    }
    return exitCode;
}
