#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) : _path((std::filesystem::path(folder) / "instance.lock").string()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    _fd = open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder may still hold the file from an earlier run: a lock on a read-only
    // descriptor works the same.
    if (_fd < 0) _fd = open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) return;
    int rc;
    do {
        rc = flock(_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        _state = State::Held;
        return;
    }
    _state = errno == EWOULDBLOCK ? State::Taken : State::None;
    close(_fd);
    _fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) close(_fd);  // closing drops the lock
}

}  // namespace engine
