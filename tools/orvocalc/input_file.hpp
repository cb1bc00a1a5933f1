#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace OrvoCalcs::cli {

// The largest configuration the tool reads: far above any real one (a
// complete record is a few kilobytes), low enough that a wrong file, or
// /dev/zero, is refused at once.
inline constexpr std::size_t kConfigSizeLimit = std::size_t{16} << 20;

struct InputText {
    std::optional<std::string> text;  // set when read
    std::string problem;              // why not: "cannot be read: it is a directory", ...
};

// The whole of a file, or of stdin for "-", when it is no larger than
// `limit` bytes; at most limit + 1 bytes are ever read. A directory, a file
// that cannot be opened or read, and running out of memory are each named
// as such.
// `limitName` says what the limit is for, in the message of a larger input.
InputText readInput(const std::string& path, std::size_t limit,
                    std::string_view limitName = "the limit for a configuration");

}  // namespace OrvoCalcs::cli
