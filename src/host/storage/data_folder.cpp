/*
 * Keeps named files in one folder and holds a lock on it against other processes. Names are
 * checked and turned into paths before the disk is touched. New contents go to a temporary file
 * that then takes the target's name, and changes of names are followed by an attempt to sync the
 * folder itself.
 */
#include "host/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/files.h"

namespace host {
namespace {

using platform::FileError;

[[noreturn]] void refuse(const std::filesystem::path& folder, const std::string& reason) {
    throw FileError("cannot use the data folder " + folder.string() + ": " + reason);
}

std::string last_error() {
    return std::generic_category().message(errno);
}

int create_and_open(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) refuse(folder, error.message());
    // An existing folder passes the step above even when it can't be written to. Making files in
    // it takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) refuse(folder, last_error());

    const int descriptor = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) refuse(folder, last_error());
    return descriptor;
}

/// For steps whose failure changes nothing about what the caller has to be told.
template <typename Step>
void if_possible(Step step) {
    try {
        step();
    } catch (const FileError&) {
    }
}

}  // namespace

// The lock is opened from the member, as the parameter has been moved from by then. This relies on
// the path being declared before the lock.
DataFolder::DataFolder(std::filesystem::path path, std::unique_ptr<Disk> disk)
    : path_(std::move(path)), disk_(std::move(disk)), lock_(create_and_open(path_)) {
    // The system drops this lock when the process ends, so a crash leaves no stale one behind.
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0) {
        refuse(path_, errno == EWOULDBLOCK ? "it is locked by another running game" : last_error());
    }
}

std::filesystem::path DataFolder::path_of(std::string_view name) const {
    // The explicit length keeps the zero byte in the set; without it the text would end after the
    // slash.
    constexpr std::string_view forbidden("/\0", 2);
    // Refusing a leading dot rules out the folder itself and its parent, and keeps callers away
    // from the lock and the temporary file.
    if (name.empty() || name.starts_with('.') || name.find_first_of(forbidden) != std::string_view::npos) {
        throw FileError("not a plain file name: \"" + std::string(name) + "\"");
    }
    return path_ / name;
}

bool DataFolder::exists(std::string_view name) const {
    return disk_->exists(path_of(name));
}

std::string DataFolder::read(std::string_view name) const {
    return disk_->read(path_of(name));
}

void DataFolder::replace(std::string_view name, std::string_view contents) {
    const std::filesystem::path target = path_of(name);
    const std::filesystem::path temporary = path_ / ".writing";
    try {
        disk_->write(temporary, contents);
        // Synced before the rename, so that the target's name doesn't come to stand for contents
        // that are not yet on the disk.
        disk_->sync(temporary);
        disk_->rename(temporary, target);
    } catch (const FileError& error) {
        // A failure to clean up is swallowed, so the caller hears of the error that stopped the
        // save.
        if_possible([&] { disk_->remove(temporary); });
        throw FileError(std::string(name) + " was not saved: " + error.what());
    }
    sync_names();
}

void DataFolder::rename(std::string_view from, std::string_view to) {
    disk_->rename(path_of(from), path_of(to));
    sync_names();
}

void DataFolder::remove(std::string_view name) {
    disk_->remove(path_of(name));
    sync_names();
}

/// The change has been made by now, and some file systems cannot sync a folder at all.
void DataFolder::sync_names() {
    if_possible([&] { disk_->sync(path_); });
}

}  // namespace host
