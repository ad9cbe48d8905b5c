#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/storage/descriptor.h"
#include "host/storage/disk.h"

namespace host {

/// The folder that holds a player's data, kept from other running games for as long as this object lives.
///
/// Files go by plain name. Any other name, and any failure, throws `platform::FileError` and changes nothing.
class DataFolder {
public:
    /// Creates the folder if need be. Throws when it cannot be written to or another game is using it.
    explicit DataFolder(std::filesystem::path path, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    std::filesystem::path path_of(std::string_view name) const;

    bool exists(std::string_view name) const;
    std::string read(std::string_view name) const;
    /// Whenever the game or the machine stops, the file is wholly old or wholly new.
    void replace(std::string_view name, std::string_view contents);
    void rename(std::string_view from, std::string_view to);
    void remove(std::string_view name);

private:
    void sync_names();

    std::filesystem::path path_;
    std::unique_ptr<Disk> disk_;
    Descriptor lock_;
};

}  // namespace host
