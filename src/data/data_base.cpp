/*
 * Fills the registry from a table folder during construction, keeps the first instance as the
 * shared one, and serves templates and cached pictures by address.
 */
#include "data/data_base.h"

#include "data/table_loading.h"
#include "engine/core/paths.h"
#include "engine/task/wait.h"

namespace duskrun {

DataBase::DataBase() : DataBase(Paths::Content() / "tables") {}

DataBase::DataBase(const std::filesystem::path& tableFolder) { LoadTables(*this, tableFolder); }

void DataBase::OnCreate() {
    // A second instance has already read its tables by now; it removes itself and leaves `Inst`
    // untouched.
    if (Inst) {
        Destroy();
        return;
    }
    Inst = this;
    GetNode().KeepAcrossScenes();
}

Task<const Template*> DataBase::LoadAsset(std::string resourcePath) {
    co_await AfterThisStep();
    co_return Templates::Has(resourcePath) ? &Templates::Get(resourcePath) : nullptr;
}

Task<Sprite> DataBase::LoadAsset_sprite(std::string resourcePath) {
    if (cash_sprite.contains(resourcePath)) co_return cash_sprite.at(resourcePath);
    co_await AfterThisStep();
    if (!Sprite::Exists(resourcePath)) co_return Sprite();
    // Two callers may wait on the same new address; `try_emplace` keeps the first sprite and gives
    // it to both.
    co_return cash_sprite.try_emplace(resourcePath, resourcePath).first->second;
}

}  // namespace duskrun
