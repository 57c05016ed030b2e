/*
 * Chooses the store by the prefix of the location, then prepares the schema in one transaction, so
 * a caller never receives a database without its tables.
 */
#include "backend/store/Database.h"

#include "backend/store/Stores.h"

namespace backend {

std::unique_ptr<Database> OpenDatabase(const std::string& location, const StoreLimits& limits)
{
    const bool isUrl = location.starts_with("postgresql://") || location.starts_with("postgres://");
    std::unique_ptr<Database> database = isUrl ? OpenPostgres(location, limits) : OpenSqlite(location);
    database->Transact(PrepareSchema);
    return database;
}

}  // namespace backend
