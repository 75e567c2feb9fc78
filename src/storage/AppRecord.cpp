#include "storage/AppRecord.h"

#include <cstdio>

namespace storage {
namespace {
std::string named(const char* prefix, int id) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", id);
    return prefix + std::string(digits);
}
}  // namespace

std::string valuesTable(int id) { return named("werte", id); }
std::string questionsTable(int id) { return named("fragen", id); }

std::string createAppsTableSql() {
    std::string sql = "CREATE TABLE apps (";
    for (const AppColumn& column : kAppColumns) {
        if (column.gridColumn != col::kId) sql += ", ";
        sql += std::string(column.name) + (column.gridColumn == col::kId ? " INTEGER" : " TEXT");
    }
    return sql + ")";
}

}  // namespace storage
