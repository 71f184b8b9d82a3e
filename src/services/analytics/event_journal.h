#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "services/analytics/service_event.h"

namespace duskrun {

/// Keeps service events on this machine, one line of JSON each, in order. A file that would outgrow its limit is
/// renamed to end in ".1", replacing the one before it. Each event is written as a whole line or not at all; a line
/// that a kill cut short stays on a line of its own.
class EventJournal : public EventSink {
public:
    static constexpr const char* kFileName = "service_events.jsonl";
    static constexpr std::uintmax_t kDefaultSizeLimit = 1024 * 1024;

    explicit EventJournal(std::filesystem::path filePath, std::uintmax_t fileSizeLimit = kDefaultSizeLimit);

    void Receive(const ServiceEvent& event) override;

    struct Contents {
        std::vector<ServiceEvent> events;
        /// Lines that are not a whole event, such as one cut short by a kill. They are skipped.
        int tornLines = 0;
    };
    /// The events of a journal file, in order; none when there is no file.
    static Contents Read(const std::filesystem::path& filePath);

private:
    std::filesystem::path path_;
    std::uintmax_t sizeLimit_;
    bool hasWarned_ = false;
};

}  // namespace duskrun
