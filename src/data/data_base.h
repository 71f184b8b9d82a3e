#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/master_tables.h"
#include "engine/scene/template.h"
#include "services/sound/sound_data.h"

namespace duskrun {

/// The registry of the game's tables: `DataBase::Inst->mSO_StageData.Get_StageData(1)`. The first one lives through
/// every scene load, so the rows it hands out may be kept anywhere.
class DataBase : public Component, public MasterTables {
public:
    static inline Ref<DataBase> Inst;

    /// Reads the game's tables, or those of another folder. Throws a TableError when one is missing or broken, which
    /// is meant to stop the start.
    DataBase();
    explicit DataBase(const std::filesystem::path& tableFolder);

    SO_SoundData mSO_SoundData;
    /// The icon of an item, for screens that make theirs on the fly.
    Template pfUIItemElement;
    /// A chapter pack has been granted; the items popup shows what was in it.
    Event<const std::vector<ItemElementData>&> chapterPackObtained;

    /// The template at an address, or null. It finishes after the caller's step.
    Task<const Template*> LoadAsset(std::string resourcePath);
    /// The picture at an address, or the empty sprite. One that was loaded before comes at once.
    Task<Sprite> LoadAsset_sprite(std::string resourcePath);

    /// The service and the document that designers keep the sheets in. With neither, an import reads the game's files.
    std::string sheetAddress;
    std::string SheetID;
    static constexpr const char* tqx = "tqx=out:csv";

    /// Imports every sheet again while the game runs on. One that fails is logged, and its table stays as it was.
    void LoadData();
    bool IsLoadingData() const { return runningLoaders_ > 0; }
    std::string createUrl(std::string_view sheetName) const;

private:
    void OnCreate() override;
    Task<> LoadSheets(std::vector<std::string_view> sheets);
    Task<std::string> FetchSheet(std::string_view sheet);

    std::map<std::string, Sprite> cash_sprite;
    int runningLoaders_ = 0;
};

}  // namespace duskrun
