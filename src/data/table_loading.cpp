/*
 * Fills the master tables from a folder of JSON and CSV files and refuses rows that play could not
 * run with. LoadTables reads the JSON tables, then the sheets, then the icon lists, and ends with
 * checks that compare tables with one another. One list of JSON tables serves loading, applying a
 * single text and listing the names, so a new table needs one new line there. The tables are
 * filled in place, so an exception part way leaves the earlier files' data in them.
 */
#include "data/table_loading.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <system_error>

#include "data/records/json_record.h"
#include "data/table_file_fields.h"
#include "engine/core/files.h"

namespace duskrun {

// This codec and the two after it must be declared before any code that reads such a type, since a
// specialization may not follow its first use.
template <class Row>
struct JsonCodec<Rows<Row>> {
    static void Read(const JsonSource& source, Rows<Row>& target) {
        // The rows are read aside and handed over whole, so a text that fails half way leaves the
        // old rows in the table.
        std::vector<Row> rows;
        ReadJson(source, rows);
        target.Replace(std::move(rows));
    }
};

template <>
struct JsonCodec<Sprite> {
    static void Read(const JsonSource& source, Sprite& target) {
        std::string address;
        ReadJson(source, address);
        target = Sprite(address);
    }
};

template <>
struct JsonCodec<Color> {
    static void Read(const JsonSource& source, Color& target) {
        std::string text;
        ReadJson(source, text);
        // `std::size` of a literal counts the closing zero, hence the - 1. Seven characters are a
        // colour without alpha, which becomes opaque.
        if (text.size() == std::size("#RRGGBB") - 1) text += "FF";
        // `stoul` alone would accept spaces, a sign or a "0x" prefix and stop quietly at the first
        // stray character, so the digits are checked beforehand.
        const bool wellFormed = text.size() == std::size("#RRGGBBAA") - 1 && text.starts_with('#') &&
                                text.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string::npos;
        if (!wellFormed) source.Expected("a colour such as \"#FFB238\"");
        // Eight hex digits fit 32 bits exactly. "#FFB23880" splits into the colour FFB238 and the
        // low byte 0x80, an alpha of 128 / 255, or about 0.5.
        const auto rgba = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
        target = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
    }
};

/// An entry of talent_icons.json.
struct TalentSpriteData {
    int talentType = 0;
    Sprite sprite;
};
BOOST_DESCRIBE_STRUCT(TalentSpriteData, (), (talentType, sprite))

namespace {

/// The files of a table folder. Whatever goes wrong in one becomes a TableError that names it.
class TableFolder {
public:
    explicit TableFolder(std::filesystem::path path) : path_(std::move(path)) {}

    // `use` runs inside the try block, so an error in converting the text names the file just as a
    // failed read does.
    void Read(const std::string& name, const std::function<void(const std::string&)>& use) const {
        const std::filesystem::path path = path_ / name;
        try {
            use(ReadFile(path));
        } catch (const std::system_error& error) {
            throw TableError(error.what());  // it names the file already
        } catch (const std::exception& error) {
            // A TableError thrown by `use` also lands here and leaves with the path in front.
            throw TableError(fmt::format("{}: {}", path.string(), error.what()));
        }
    }

    template <class Table>
    void ReadInto(const std::string& name, Table& table) const {
        Read(name, [&](const std::string& text) {
            const Json json = Json::parse(text);
            // Rejecting unknown keys turns a misspelt one into an error, where it would otherwise
            // leave a default value unnoticed.
            ReadJson(JsonSource(json, UnknownKeys::Reject), table);
        });
    }

    /// Gives each row the picture that the file lists under its key.
    template <class Icon, class Row>
    void ReadIcons(const std::string& name, int Icon::* iconKey, Rows<Row>& rows, int Row::* rowKey) const {
        Rows<Icon> icons;
        ReadInto(name, icons);
        for (Row& row : rows) {
            // A row without an entry keeps the sprite it has, and an entry without a row is
            // ignored; neither is an error.
            if (const Icon* icon = icons.First(iconKey, row.*rowKey)) row.sprite = icon->sprite;
        }
    }

private:
    std::filesystem::path path_;
};

/// Calls `visit(file name, table)` for each table that has a JSON file of its own.
template <class Visit>
void ForEachJsonTable(MasterTables& tables, Visit&& visit) {
    // Only the icons of the stage table are JSON, so its one member is passed and not the whole
    // table. Each table has its own type, so `visit` must be generic.
    visit("stage_icons.json", tables.mSO_StageData.stageIconSettings);
    visit("enemies.json", tables.mSO_DB_Enemy);
    visit("spawner.json", tables.mSO_Generate);
    visit("field_items.json", tables.mSO_DB_Item);
    visit("field_boxes.json", tables.mSO_FieldBoxData);
    visit("balance.json", tables.mSO_Balance);
    visit("hit_flash.json", tables.mSO_Ani_DamageColor);
    visit("damage_numbers.json", tables.mSO_Ani_DamageUI);
    visit("enemy_squash.json", tables.mSO_Ani_EnemyDamage);
    visit("pickup_flight.json", tables.mSO_Ani_ItemGet);
    visit("skills.json", tables.mSO_DB_Skill);
    visit("power_ups.json", tables.mSO_DB_PowerUp);
    visit("shop.json", tables.so_Shop_ItemList);
    visit("gem_packs.json", tables.shop_Gems);
    visit("chapter_packs.json", tables.so_ShopChapterPack_ItemList);
    visit("daily_sale.json", tables.so_DailySale);
    visit("daily_sale_milestones.json", tables.so_DailySalePrivilege);
    visit("gacha.json", tables.so_GachaData);
    visit("prices.json", tables.so_ProductPrices);
    visit("part_icons.json", tables.mSO_UI_EquipType);
    visit("rarity_colors.json", tables.mSO_UI_RarityColor);
    visit("rarity_frames.json", tables.mSO_UI_RaritySprite);
}

void ReadJsonTables(const TableFolder& folder, MasterTables& tables) {
    ForEachJsonTable(tables, [&](const std::string& name, auto& table) { folder.ReadInto(name, table); });
}

/// What a table may hold beyond the types of its cells: the rows that the game could not run with.
class TableChecks {
public:
    // The folder only serves to name files in the messages; the checks read nothing from disk.
    explicit TableChecks(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The field holds at most so many enemies, and a wave may not ask for more in one step than it holds: the whole
    /// step is made within one frame.
    void Waves(const SO_EnemyGenerate& spawner, const SO_Balance& balance) const {
        if (spawner.maxEnemyCount < 0 || spawner.maxEnemyCount > kMostEnemies) {
            throw TableError(fmt::format("{}: maxEnemyCount: expected 0 to {}, found {}",
                                         (folder_ / "spawner.json").string(), kMostEnemies, spawner.maxEnemyCount));
        }
        const float scale = balance.enemyGenerateCountScale;
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(scale >= 0 && scale <= static_cast<float>(kMostEnemies))) {
            throw TableError(fmt::format("{}: enemyGenerateCountScale: expected 0 to {}, found {}",
                                         (folder_ / "balance.json").string(), kMostEnemies, scale));
        }
        const std::string file = (folder_ / "GenerateSettingNormal.csv").string();
        int row = 0;
        for (const GenerateSettingNormal& wave : spawner.enemyGenerateDatas_normal) {
            ++row;
            // The limit comes from spawner.json and was itself checked above. With a
            // `maxEnemyCount` of 300, a wave of 300 passes and one of 301 is refused.
            if (wave.generateCount < 0 || wave.generateCount > spawner.maxEnemyCount) {
                throw TableError(
                    fmt::format("{}: row {}, column generateCount: expected 0 to {} (maxEnemyCount), found {}", file,
                                row, spawner.maxEnemyCount, wave.generateCount));
            }
        }
    }

    /// Each skill needs a row for every level that it can reach, from level 1 up, in order.
    void SkillLevels(const SO_DB_Skill& skills) const {
        const std::string file = (folder_ / "SkillLevelParameter.csv").string();
        for (const SO_SkillParameter& skill : skills.skills) {
            // Levels above `kHighestLevel` need no row, and a `maxLevel` of 0 asks for none at
            // all.
            const int reachable = std::min(skill.maxLevel, skillLevelParameter::kHighestLevel);
            for (int level = 1; level <= reachable; ++level) {
                // Level n has to sit at position n - 1, and the size is tested first to keep the
                // index in range. Rows 1, 2, 4 for a skill that reaches level 4 fail at level 3,
                // because position 2 holds level 4.
                const bool there = static_cast<int>(skill.LevelParameter.size()) >= level &&
                                   skill.LevelParameter[static_cast<size_t>(level - 1)].level == level;
                if (!there) {
                    throw TableError(fmt::format(
                        "{}: column level: skillId {} needs rows of level 1 to {}, in order, and level {} is not there",
                        file, skill.skillIndex, reachable, level));
                }
            }
        }
    }

    /// The save keys a stage's chapter chests as stage x 100 + level x 10 + chest, and that must fit an int.
    void StageNumbers(const SO_StageData& stages) const {
        const std::string file = (folder_ / "StageData.csv").string();
        int row = 0;
        for (const StageData& stage : stages.stageDatas) {
            ++row;
            if (stage.stage < 1 || stage.stage > kHighestStage) {
                throw TableError(fmt::format("{}: row {}, column stage: expected 1 to {}, found {}", file, row,
                                             kHighestStage, stage.stage));
            }
        }
    }

    /// The stage list shows the Normal stages, and has nothing to show or to select without one.
    void NormalStages(const SO_StageData& stages) const {
        if (!stages.Get_StageDataAll_StageType(StageType::Normal).empty()) return;
        // The ending tells an empty sheet, "no rows", from one whose rows are all of other types,
        // "none".
        throw TableError(fmt::format("{}: column stageType: expected a row of a Normal stage, found {}",
                                     (folder_ / "StageData.csv").string(),
                                     stages.stageDatas.empty() ? "no rows" : "none"));
    }

private:
    /// As many as a battle frame has been measured to keep up with.
    static constexpr int kMostEnemies = 2000;
    // The 99 leaves room for a level and a chest of one digit each. For a 32-bit int this gives
    // 21474835, whose largest key, 2147483599, is still below the limit of 2147483647.
    static constexpr int kHighestStage = (std::numeric_limits<int>::max() - 99) / 100;

    std::filesystem::path folder_;
};

}  // namespace

void LoadTables(MasterTables& tables, const std::filesystem::path& folder) {
    const TableFolder files(folder);
    // The skills must be there before their levels, and the sheets' rows before their icons.
    ReadJsonTables(files, tables);
    for (const std::string_view sheet : SheetNames()) {
        files.Read(fmt::format("{}.csv", sheet), [&](const std::string& text) { ApplySheet(tables, sheet, text); });
    }
    files.ReadIcons("item_icons.json", &ItemSpriteData::itemId, tables.mSO_ItemData.ItemDatas, &ItemData::id);
    files.ReadIcons("equip_icons.json", &ItemSpriteData::itemId, tables.mSO_EquipItemData.EquipItemDatas,
                    &EquipItemData::id);
    files.ReadIcons("talent_icons.json", &TalentSpriteData::talentType, tables.mSO_TalentData.talentTypes,
                    &TalentType::talentType);
    // Has to be last, since the checks set rows of the sheets against values from the JSON files.
    CheckTables(tables, folder);
}

void ApplyJsonTable(MasterTables& tables, std::string_view fileName, std::string_view text) {
    bool isKnown = false;
    ForEachJsonTable(tables, [&](const std::string& name, auto& table) {
        if (name != fileName) return;
        isKnown = true;
        try {
            // The text is parsed completely before the table is touched, so one that is not valid
            // JSON changes nothing.
            ReadJson(JsonSource(Json::parse(text), UnknownKeys::Reject), table);
        } catch (const TableError&) {
            throw;
        } catch (const std::exception& error) {
            throw TableError(fmt::format("{}: {}", name, error.what()));
        }
    });
    // Known only after the whole walk, as the visitor passes over names that do not match.
    if (!isKnown) throw TableError(fmt::format("there is no table file \"{}\"", fileName));
}

std::vector<std::string> JsonTableNames() {
    std::vector<std::string> names;
    // Empty tables that only drive the walk; no file is read.
    MasterTables tables;
    ForEachJsonTable(tables, [&](const std::string& name, auto&) { names.push_back(name); });
    return names;
}

// The checks run in this order and the first bad row throws, so one call reports one problem.
void CheckTables(const MasterTables& tables, const std::filesystem::path& folder) {
    const TableChecks checks(folder);
    checks.Waves(tables.mSO_Generate, tables.mSO_Balance);
    checks.SkillLevels(tables.mSO_DB_Skill);
    checks.StageNumbers(tables.mSO_StageData);
    checks.NormalStages(tables.mSO_StageData);
}

SO_DB_Skill LoadSkillTable(const std::filesystem::path& folder) {
    const TableFolder files(folder);
    // ApplySheet works on a full set of tables, so a temporary one is made and only its skills are
    // kept.
    MasterTables tables;
    files.ReadInto("skills.json", tables.mSO_DB_Skill);
    files.Read("SkillLevelParameter.csv",
               [&](const std::string& text) { ApplySheet(tables, "SkillLevelParameter", text); });
    TableChecks(folder).SkillLevels(tables.mSO_DB_Skill);
    // A member of a local variable is not moved implicitly on return; without `std::move` the
    // skills would be copied.
    return std::move(tables.mSO_DB_Skill);
}

}  // namespace duskrun
