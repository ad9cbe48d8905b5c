/*
 * Loads and saves JSON stores so that a damaged or missing file can be made good from its copy.
 * load() offers the main file to the reader and then the copy; flush() writes the main file first.
 * Both then bring the other file into line with mirror(). offer() marks a file that fails as
 * damaged, and write() moves a marked file aside before it puts a new one in its place.
 */
#include "host/storage/disk_stores.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/files.h"

namespace host {
namespace {

using platform::FileError;

std::string file_of(std::string_view store) {
    return std::string(store) + ".json";
}

std::string copy_of(const std::string& file) {
    return file + ".good";
}

}  // namespace

/// What came of offering one file to a reader. Neither is set when there is no such file.
struct DiskStores::Attempt {
    std::optional<std::string> taken;
    std::string complaint;
};

// The reader may run twice: if it throws on the main file, it is called again with the copy, so it
// must cope with a first try that broke off.
bool DiskStores::load(std::string_view name, const Reader& read) {
    const std::string file = file_of(name);
    const Attempt store = offer(file, read);
    if (store.taken) {
        mirror(copy_of(file), *store.taken);
        return true;
    }

    const Attempt copy = offer(copy_of(file), read);
    // Neither file exists, so this is a new store and not a loss, and nothing is logged.
    if (store.complaint.empty() && copy.complaint.empty() && !copy.taken) return false;

    log_ << "mewcrest: " << folder_.path_of(file).string() << " "
         << (store.complaint.empty() ? "is missing" : store.complaint) << "; ";
    if (copy.taken) {
        log_ << "using its last good copy\n";
        mirror(file, *copy.taken);
    } else {
        log_ << (copy.complaint.empty() ? "it has no good copy" : "its copy " + copy.complaint) << "\n";
    }
    return copy.taken.has_value();
}

bool DiskStores::flush(std::string_view name, const nlohmann::json& contents) {
    const std::string file = file_of(name);
    // Text that is not valid UTF-8 gets replacement characters; by default dump() would throw.
    const std::string text = contents.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    try {
        write(file, text);
    } catch (const FileError& error) {
        // Logged once for a run of failures; the next success arms it again.
        if (!failing_) log_ << "mewcrest: " << error.what() << "\n";
        failing_ = true;
        return false;
    }
    failing_ = false;
    mirror(copy_of(file), text);
    return true;
}

DiskStores::Attempt DiskStores::offer(const std::string& file, const Reader& read) {
    if (!folder_.exists(file)) return {};

    std::string complaint;
    try {
        std::string text = folder_.read(file);
        const auto contents = nlohmann::json::parse(text, nullptr, false);
        // A failed parse gives a discarded value, which is no object and so ends up here too.
        if (!contents.is_object()) throw std::runtime_error("not a JSON object");
        read(contents);
        return {.taken = std::move(text)};
    } catch (const std::exception& error) {
        complaint = std::string("is damaged (") + error.what() + ")";
    }

    // Marked before the move, so that a failed move leaves the mark and write() tries again.
    damaged_.insert(file);
    try {
        return {.complaint = complaint + " and was set aside as " + set_aside(file)};
    } catch (const FileError&) {
        return {.complaint = complaint + " and could not be set aside"};
    }
}

/// Returns the file's new name.
std::string DiskStores::set_aside(const std::string& file) {
    constexpr int most = 10000;
    for (int number = 1; number <= most; ++number) {
        std::string name = file + ".damaged-" + std::to_string(number);
        if (folder_.exists(name)) continue;
        if (folder_.exists(file)) folder_.rename(file, name);
        damaged_.erase(file);
        return name;
    }
    throw FileError("cannot set " + folder_.path_of(file).string() + " aside");
}

void DiskStores::write(const std::string& file, const std::string& text) {
    // If this throws, the replace is not reached and the damaged file stays as it is.
    if (damaged_.contains(file)) set_aside(file);
    folder_.replace(file, text);
}

/// Makes `file` a second home of a text that is safely on the disk already.
void DiskStores::mirror(const std::string& file, const std::string& text) {
    try {
        // Equal text is left alone, so a load that finds both files alike writes nothing.
        if (!folder_.exists(file) || folder_.read(file) != text) write(file, text);
    } catch (const FileError&) {
        // The next flush tries again.
    }
}

}  // namespace host
