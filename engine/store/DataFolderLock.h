#pragma once
// Holds the player's data folder for this process, so two running copies of the game never write
// over each other's progress. An advisory lock on a small file in the folder: the system drops it
// when the process ends, however it ends, so a crash never leaves the folder taken.
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class State {
        Held,   // this process holds the folder
        Taken,  // another running copy holds it
        None,   // no lock could be made (a read-only folder): nothing else can write there either
    };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return _state; }
    // The lock's file, for messages.
    const std::string& path() const { return _path; }

private:
    std::string _path;
    int _fd = -1;
    State _state = State::None;
};

}  // namespace engine
