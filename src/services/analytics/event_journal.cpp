#include "services/analytics/event_journal.h"

#include <fstream>
#include <nlohmann/json.hpp>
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

}  // namespace

EventJournal::EventJournal(std::filesystem::path filePath, std::uintmax_t fileSizeLimit)
    : path_(std::move(filePath)), sizeLimit_(fileSizeLimit) {}

void EventJournal::Receive(const ServiceEvent& event) {
    const std::string line = ToLine(event);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error && size + line.size() > sizeLimit_) std::filesystem::rename(path_, path_.string() + ".1", error);

    std::ofstream file(path_, std::ios::app);
    file << line << std::flush;
    if (!file && !std::exchange(hasWarned_, true)) LogWarning("Service events cannot be written to {}", path_.string());
}

}  // namespace duskrun
