// A reader at a FIFO, for tests of what a writer sends through it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace vykhost::test {

// Reads a FIFO from before its writer opens it until the writer has closed
// it, or until `finish` once the writer's process has ended without ever
// opening it.
class FifoReader {
public:
    explicit FifoReader(const std::string& fifo)
        : fd_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), thread_([this] { read(); }) {}
    ~FifoReader() {
        if (thread_.joinable()) finish();
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    std::string finish() {
        writerEnded_ = true;
        thread_.join();
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
        return data_;
    }

private:
    void read() {
        char buffer[65536];
        while (fd_ >= 0) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) {
                if (writerEnded_) return;
                continue;
            }
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0) data_.append(buffer, size_t(n));
            else if (n == 0) return;  // the writer closed it
        }
    }

    int fd_;
    std::atomic<bool> writerEnded_{false};
    std::string data_;
    std::thread thread_;
};

}  // namespace vykhost::test
