/*
 * Sends a finished text to standard output or to a file, and turns a failed open or write into an
 * InputError that names the path.
 */
#include "orvocalc/output_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "orvocalc/command_support.hpp"

namespace OrvoCalcs::cli {

void writeOutput(const std::string& path, const std::string& text) {
    if (path.empty() || path == "-") {
        std::cout << text << std::flush;
        return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw InputError("--output: '" + path + "' cannot be written: " + std::strerror(errno));
    }
    file << text;
    // Closing flushes the buffer, so an error such as a full disk shows in the state tested next.
    file.close();
    if (!file) {
        throw InputError("--output: '" + path + "' could not be written completely");
    }
}

}  // namespace OrvoCalcs::cli
