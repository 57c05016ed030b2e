#pragma once

#include "backend/store/Database.h"

namespace backend {

std::unique_ptr<Database> OpenSqlite(const std::string& file);
std::unique_ptr<Database> OpenPostgres(const std::string& url, const StoreLimits& limits);

// Lays out a new database, and refuses one that another version of the server has laid out.
void PrepareSchema(Transaction& db);

}  // namespace backend
