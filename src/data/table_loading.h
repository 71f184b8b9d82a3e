#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_error.h"

namespace duskrun {

struct MasterTables;
struct SO_DB_Skill;

/// Fills empty tables from the files of a folder such as `content/tables`. Throws a TableError that names the file.
void LoadTables(MasterTables& tables, const std::filesystem::path& folder);

/// Only the skills and their levels, from a folder that holds a set of its own.
SO_DB_Skill LoadSkillTable(const std::filesystem::path& folder);

/// Replaces the rows of one sheet with those of its CSV text. Icons stay with their ids, and whoever holds an old row
/// keeps it. A text that does not convert, or an unknown sheet, throws a TableError and changes nothing.
void ApplySheet(MasterTables& tables, std::string_view sheetName, std::string_view text);

/// Reads the text of one of the tables' JSON files, such as "balance.json", into its table. A text that does not
/// read, or an unknown file, throws a TableError.
void ApplyJsonTable(MasterTables& tables, std::string_view fileName, std::string_view text);

/// The names of the JSON files that a table folder holds, pictures of rows apart.
std::vector<std::string> JsonTableNames();

/// What play needs of the rows beyond the types of their cells. Throws a TableError that names the file in the folder,
/// the row and the column.
void CheckTables(const MasterTables& tables, const std::filesystem::path& folder);

/// Every sheet's name, in the order they are imported.
std::vector<std::string_view> SheetNames();

}  // namespace duskrun
