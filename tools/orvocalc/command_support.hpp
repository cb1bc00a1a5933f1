#pragma once

#include <stdexcept>
#include <string>

namespace OrvoCalcs::cli {

// Exit statuses of the tool.
inline constexpr int kExitSuccess = 0;   // a result; a configuration that passed (warnings allowed)
inline constexpr int kExitFailed = 1;    // a calculation or configuration that failed with a status
inline constexpr int kExitBadInput = 2;  // unusable input: bad option, unreadable or invalid file

// Input that the tool cannot use; main() prints it to stderr and exits with
// kExitBadInput. Thrown only while reading the command line or a file, never
// once the library has been called.
class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace OrvoCalcs::cli
