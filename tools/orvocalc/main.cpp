// orvocalc: the library's gas calculations, unit conversions and
// configuration check from the command line.

#include <orvocalcs/orvo_calcs_class.hpp>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

#include "orvocalc/check_command.hpp"
#include "orvocalc/command_support.hpp"
#include "orvocalc/convert_command.hpp"
#include "orvocalc/gas_command.hpp"
#include "orvocalc/model_subcommands.hpp"
#include "orvocalc/text_escape.hpp"
#include "orvocalc/units_command.hpp"
#include "orvocalc/ztable_command.hpp"

#ifndef ORVOCALC_VERSION
#define ORVOCALC_VERSION "unknown"
#endif

namespace {

// A message for the terminal: what the user typed may hold control
// characters, which are escaped line by line (the line breaks of a message
// that lists several problems stay).
std::string printable(const std::string& message) {
    std::string text;
    std::size_t start = 0;
    while (start <= message.size()) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        if (start > 0) text += '\n';
        text += OrvoCalcs::cli::escapeControls(std::string_view(message).substr(start, end - start));
        start = end + 1;
    }
    return text;
}

// `gas WORD ...` and `ztable WORD ...` with a WORD that names no model: the
// options that follow belong to no command, and the parser would complain
// about them instead of the word. Said first, with the nearest model.
bool reportUnknownModel(int argc, char** argv) {
    using namespace OrvoCalcs::cli;
    if (argc < 3) return false;
    const std::string command = argv[1];
    const std::string word = argv[2];
    if ((command != "gas" && command != "ztable") || word.empty() || word[0] == '-' || findGasModel(word) != nullptr) {
        return false;
    }
    std::cerr << "orvocalc: " << command << ": " << printable(unknownModelMessage(word)) << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace OrvoCalcs::cli;
    if (reportUnknownModel(argc, argv)) {
        return kExitBadInput;
    }

    CLI::App app{
        "Gas compressibility, unit conversions and configuration checks of the OrvoCalcs "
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
        // The parser's message quotes the arguments it could not place.
        std::cerr << printable(e.what()) << "\nRun with --help for more information.\n";
        return kExitBadInput;
    } catch (const InputError& e) {
        std::cerr << "orvocalc: " << printable(e.what()) << '\n';
        return kExitBadInput;
    } catch (const std::exception& e) {
        std::cerr << "orvocalc: internal error: " << e.what() << '\n';
        return kExitBadInput;
    }
    return exitCode;
}
