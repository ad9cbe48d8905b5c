#pragma once

#include <fstream>
#include <sstream>

#include "host/storage/temporary_folder.h"

/// An empty folder that lasts as long as a test.
class ScratchFolder : public host::TemporaryFolder {
public:
    /// Empty when there is no such file.
    std::string read(const std::string& name) const {
        std::ostringstream contents;
        contents << std::ifstream(path() / name).rdbuf();
        return contents.str();
    }
    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories((path() / name).parent_path());
        std::ofstream(path() / name) << contents;
    }
};
