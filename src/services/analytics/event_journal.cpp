#include "services/analytics/event_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/log.h"

namespace duskrun {
namespace {

std::string ToLine(const ServiceEvent& event) {
    using Json = nlohmann::ordered_json;
    Json parameters = Json::object();
    for (const EventParameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    const Json line{{"service", event.service}, {"event", event.name}, {"parameters", parameters}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Adds the line at the end of the file, or leaves the file as it was. A file whose last line was cut short gets a line
/// break first, so that the cut line stays apart from this one. Gives false when it could not, with errno ELOOP when a
/// link or anything else but a plain file is at the file's name: a pipe would take lines until it is full, and then
/// hold up the frame that writes the next one for good.
bool AppendWholeLine(const std::filesystem::path& path, std::string line) {
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (file < 0) return false;
    struct stat status{};
    bool written = fstat(file, &status) == 0;
    if (written && !S_ISREG(status.st_mode)) {
        close(file);
        errno = ELOOP;
        return false;
    }
    if (written && status.st_size > 0) {
        char last = '\n';
        if (pread(file, &last, 1, status.st_size - 1) != 1) written = false;
        if (last != '\n') line.insert(line.begin(), '\n');
    }
    std::size_t done = 0;
    while (written && done < line.size()) {
        const ssize_t count = write(file, line.data() + done, line.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0)
            written = false;
        else
            done += static_cast<std::size_t>(count);
    }
    if (!written && done > 0 && ftruncate(file, status.st_size) != 0) written = false;  // a full disk took part of it
    return close(file) == 0 && written;
}

std::optional<ServiceEvent> FromLine(const std::string& line) {
    using Json = nlohmann::ordered_json;
    const Json json = Json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("service") || !json["service"].is_string() ||
        !json.contains("event") || !json["event"].is_string() || !json.contains("parameters") ||
        !json["parameters"].is_object())
        return std::nullopt;
    ServiceEvent event{json["service"].get<std::string>(), json["event"].get<std::string>(), {}};
    for (const auto& [name, value] : json["parameters"].items()) {
        if (value.is_number_integer())
            event.parameters.push_back({name, value.get<std::int64_t>()});
        else if (value.is_number())
            event.parameters.push_back({name, value.get<double>()});
        else if (value.is_string())
            event.parameters.push_back({name, value.get<std::string>()});
        else
            return std::nullopt;
    }
    return event;
}

}  // namespace

EventJournal::Contents EventJournal::Read(const std::filesystem::path& filePath) {
    Contents contents;
    std::ifstream file(filePath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string line;
    while (std::getline(text, line)) {
        const bool isWhole = !text.eof();  // the last line of a file that does not end in a line break was cut
        if (line.empty()) continue;
        if (const auto event = isWhole ? FromLine(line) : std::nullopt) {
            contents.events.push_back(*event);
        } else {
            ++contents.tornLines;
        }
    }
    return contents;
}

EventJournal::EventJournal(std::filesystem::path filePath, std::uintmax_t fileSizeLimit)
    : path_(std::move(filePath)), sizeLimit_(fileSizeLimit) {}

void EventJournal::Receive(const ServiceEvent& event) {
    const std::string line = ToLine(event);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error && size + line.size() > sizeLimit_) std::filesystem::rename(path_, path_.string() + ".1", error);

    bool written = AppendWholeLine(path_, line);
    // A link at the journal's name would have the events written wherever it points, outside the data folder. The
    // link goes, and what it points to is left alone, as a save replaces a link by its rename. So does a pipe.
    if (!written && errno == ELOOP && std::filesystem::remove(path_, error)) {
        LogWarning("{} was a link or no plain file; it is replaced by a file of the game's own", path_.string());
        written = AppendWholeLine(path_, line);
    }
    if (!written && !std::exchange(hasWarned_, true))
        LogWarning("Service events cannot be written to {}", path_.string());
}

}  // namespace duskrun
