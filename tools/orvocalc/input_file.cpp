/*
 * Reads a whole file or stdin into memory under a size limit. Failures come back as text in
 * InputText::problem instead of being thrown, so callers can put the option or path in front. The
 * size that the system reports refuses a large regular file before reading; the read loop enforces
 * the same limit for pipes and devices, whose size is not known beforehand.
 */
#include "orvocalc/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>

namespace OrvoCalcs::cli {

namespace {

// Closes a descriptor that this reader opened (never stdin).
class Descriptor {
public:
    explicit Descriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // The descriptor is negative when open failed, and then there is nothing to close.
        if (owned_ && fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
    bool owned_;
};

std::string cannotBeRead(int error) {
    return std::string("cannot be read: ") + std::strerror(error);
}

std::string tooLarge(std::size_t limit, std::string_view limitName) {
    // The shift turns bytes into whole MiB: a limit of 1 << 30 is shown as 1024 MiB.
    std::string text = "larger than " + std::to_string(limit >> 20) + " MiB, ";
    return text.append(limitName).append(": not read");
}

}  // namespace

InputText readInput(const std::string& path, std::size_t limit, std::string_view limitName) {
    const bool fromStdin = path == "-";
    const Descriptor file(fromStdin ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC), !fromStdin);
    if (file.get() < 0) {
        // errno has to be read before any other call can change it.
        return {std::nullopt, cannotBeRead(errno)};
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return {std::nullopt, cannotBeRead(errno)};
    }
    if (S_ISDIR(status.st_mode)) {
        return {std::nullopt, "cannot be read: it is a directory"};
    }
    if (S_ISREG(status.st_mode) && static_cast<unsigned long long>(status.st_size) > limit) {
        return {std::nullopt, tooLarge(limit, limitName)};
    }
    try {
        std::string text;
        std::array<char, 65536> buffer{};
        // One byte beyond the limit tells a file of exactly `limit` bytes
        // from a larger one.
        while (text.size() <= limit) {
            // With a limit of 10, the first read asks for 11 bytes. If 10 arrive, the next asks
            // for 1: getting 0 means the input fits, getting 1 makes the size 11 and ends the loop
            // as too large.
            const std::size_t wanted = std::min(buffer.size(), limit + 1 - text.size());
            const ssize_t got = ::read(file.get(), buffer.data(), wanted);
            if (got < 0) {
                // A signal interrupted the read before any data arrived, so it is simply tried
                // again.
                if (errno == EINTR) continue;
                if (errno == EISDIR) return {std::nullopt, "cannot be read: it is a directory"};
                return {std::nullopt, cannotBeRead(errno)};
            }
            if (got == 0) {
                return {std::move(text), ""};
            }
            text.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return {std::nullopt, tooLarge(limit, limitName)};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "cannot be read: out of memory"};
    }
}

}  // namespace OrvoCalcs::cli
