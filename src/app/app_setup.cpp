#include "app/app_setup.h"

#include "db/init_database.h"
#include "platform/private_files.h"

namespace zanto::app {

core::Result<std::unique_ptr<AppState>> app_setup(const std::filesystem::path& data_dir) {
    TRY(platform::create_private_folder(data_dir));
    const std::filesystem::path database_path = data_dir / kDatabaseFileName;
    // Created before SQLite opens it, so the file and the journals SQLite derives from its mode are
    // readable by the user alone from the first byte on.
    TRY(platform::create_private_file(database_path));
    auto pool = db::init_database(database_path);
    if (!pool) {
        return core::fail("Fehler beim Starten der Datenbank: " + std::move(pool).error());
    }
    return std::make_unique<AppState>(std::move(pool).value());
}

}  // namespace zanto::app
