// Runs the orvocalc binary for the end-to-end tests: arguments in; stdout,
// stderr and exit status out; scratch files for inputs.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// POSIX leaves it to the program to declare environ. It is handed to posix_spawn so that the tool
// inherits the environment of the test.
extern char** environ;

namespace orvocalc_test {

// exitCode stays -1 when the tool could not be started or was ended by a signal. A real exit
// status is 0 to 255, so the two cannot be confused.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The process id keeps test processes that run in parallel from overwriting each other's files.
inline std::string scratchPath(const std::string& name) {
    return ::testing::TempDir() + "orvocalc_" + std::to_string(::getpid()) + "_" + name;
}

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

inline std::string writeFile(const std::string& name, const std::string& content) {
    const std::string path = scratchPath(name);
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// stdin is the text `input` (empty by default, never the terminal).
inline ToolRun orvocalc(const std::vector<std::string>& args, const std::string& input = {}) {
    static int runs = 0;  // one counter per test process
    const std::string outPath = scratchPath("out" + std::to_string(runs));
    const std::string errPath = scratchPath("err" + std::to_string(runs));
    const std::string inPath = writeFile("in" + std::to_string(runs), input);
    ++runs;

    std::vector<std::string> argv{ORVOCALC_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    // Pointers are taken only once argv is complete, and by reference: growing the vector could
    // move the strings, and copies would be gone after each pass.
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The redirections happen in the child. Output goes to files and not pipes, so a tool that
    // writes a lot cannot block while the test waits for it.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ToolRun run;
    // posix_spawn returns 0 on success and, unlike posix_spawnp, does not search PATH.
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    return run;
}

inline std::string example(const std::string& name) {
    return std::string(ORVOCALC_EXAMPLES_DIR) + "/" + name;
}

inline std::string shortest(double value) {
    // to_chars without a precision writes the fewest digits that read back as the same value. The
    // float overload matters: 0.1f gives "0.1", but widened to double it would give
    // 0.10000000149011612.
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

inline std::string shortest(float value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

// The text after "label: " up to the end of its line.
inline std::string field(const std::string& out, const std::string& label) {
    const std::size_t start = out.find(label + ": ");
    if (start == std::string::npos) {
        return "<no " + label + ">";
    }
    const std::size_t from = start + label.size() + 2;
    // On a last line without a line break find() returns npos, and substr() cuts the oversized
    // count at the end of the text.
    return out.substr(from, out.find('\n', from) - from);
}

inline float leadingNumber(const std::string& text) {
    // stof stops at the first character that is no part of the number, so "61.5 bar" gives 61.5;
    // it throws when the text starts with no number, as "<no Z>" does.
    return std::stof(text);
}

// The lines of the text, without their line breaks.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Fieldbus unit codes: the internal code + 1000 for these units.
constexpr uint8_t kFieldbus = 2;
constexpr uint16_t kBar = 1137;
constexpr uint16_t kMPa = 1132;
constexpr uint16_t kCelsius = 1001;
constexpr uint16_t kKelvin = 1000;
constexpr uint16_t kKgPerM3 = 1097;

}  // namespace orvocalc_test
