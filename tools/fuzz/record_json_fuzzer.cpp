// The records of the save: any text is either read as each record or refused with a RecordError or a JSON error,
// and what is read is written and read again to the same text. A player record read as a last resort reads its null
// lists and records as empty ones, and is written with none.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/records/json_record.h"
#include "fuzz/fuzz_check.h"
#include "persistence/records/player_save_data.h"
#include "persistence/records/record_text.h"
#include "persistence/records/setting_data.h"
#include "persistence/records/stage_playing_data.h"

namespace duskrun {
namespace {

template <class T>
std::optional<T> TryRead(const std::string& text) {
    try {
        return FromRecordText<T>(text);
    } catch (const RecordError&) {
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

template <class T>
void ReadWriteAndReadAgain(const std::string& text) {
    const std::optional<T> record = TryRead<T>(text);
    if (!record) return;
    const std::string written = ToRecordText(*record);
    const std::optional<T> again = TryRead<T>(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(ToRecordText(*again) == written);
}

void ReadAsALastResort(const std::string& text) {
    std::vector<std::string> nulls;
    std::optional<PlayerSaveData> record;
    try {
        record = FromStoredJson<PlayerSaveData>(nlohmann::ordered_json::parse(text), nulls);
    } catch (const RecordError&) {
    } catch (const nlohmann::json::exception&) {
    }
    if (!record) return;
    const std::string written = ToRecordText(*record);
    std::vector<std::string> nullsWritten;
    FUZZ_CHECK(ToRecordText(FromStoredJson<PlayerSaveData>(nlohmann::ordered_json::parse(written), nullsWritten)) ==
               written);
    FUZZ_CHECK(nullsWritten.empty());
}

}  // namespace
}  // namespace duskrun

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    const std::string text(fuzz::AsText(data, size));
    ReadWriteAndReadAgain<PlayerSaveData>(text);
    ReadAsALastResort(text);
    ReadWriteAndReadAgain<StagePlayingData>(text);
    ReadWriteAndReadAgain<SettingData>(text);
    ReadWriteAndReadAgain<CheckpointSet>(text);
    return 0;
}
