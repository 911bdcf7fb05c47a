#pragma once
// Pieces of the demo's SQL script: literals, tables and batched INSERTs.

#include <string>

#include "levyscope/db/database.h"

// A single-quoted SQL string literal (the escapes the server reads in its
// default mode).
inline std::string Literal(const std::string& value)
{
    return "'" + EscapeWithoutConnection(value) + "'";
}

// Rows go in batches so no statement outgrows the server's packet limit.
constexpr size_t kRowsPerInsert = 100;

class InsertWriter {
public:
    InsertWriter(std::string& sql, const std::string& table) : sql_(sql), table_(table) {}
    ~InsertWriter() { Close(); }
    // One row from its values, e.g. 1, 'a'.
    void Row(const std::string& values) { Tuple("(" + values + ")"); }
    // One row already in parentheses, e.g. (1, 'a').
    void Tuple(const std::string& tuple)
    {
        if (rows_ == kRowsPerInsert)
            Close();
        sql_ += rows_ == 0 ? "INSERT INTO " + QuoteIdentifier(table_) + " VALUES\n" : ",\n";
        sql_ += tuple;
        ++rows_;
    }

private:
    void Close()
    {
        if (rows_ > 0)
            sql_ += ";\n";
        rows_ = 0;
    }
    std::string& sql_;
    std::string table_;
    size_t rows_ = 0;
};

inline void CreateTable(std::string& sql, const std::string& table, const std::string& columns)
{
    sql += "\nDROP TABLE IF EXISTS " + QuoteIdentifier(table) + ";\n";
    sql += "CREATE TABLE " + QuoteIdentifier(table) + " (\n" + columns +
           "\n) ENGINE=InnoDB DEFAULT CHARSET=latin1;\n";
}

