#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace salvero {

// What went wrong with one of the program's database files, in terms a clerk can act on.
enum class StoreProblem {
    FileMissing,    // the file is not there
    CannotOpen,     // the file is there but cannot be read (permissions, a folder in its place)
    ReadOnly,       // the file may be read but not written
    FolderReadOnly, // the file may be written but its folder may not, so no change can be saved
    Damaged,        // the file is not a database, or its contents are broken
    InUse,          // another program holds the file locked, or is reading it when a change is to be saved
    TableMissing,   // the table the program needs is not in the file
    FieldMissing,   // the table lacks a field the program needs
    RecordMissing,  // the table holds no record
    FieldEmpty,     // the field holds no value (NULL)
    NotANumber,     // a number field holds text, or the program was asked to store a value that is no number
    UnknownName,    // a table or field name outside the program's own list
    WriteFailed,    // the database refused to save (disk full, input/output error)
};

struct StoreError {
    QString file; // the database file, full path
    StoreProblem problem = StoreProblem::CannotOpen;
    QString name;   // the table or field concerned, where there is one
    QString detail; // the database engine's own words, for whoever supports the program
};

// One or two sentences naming the file and what is wrong with it. The store tells its errors and shows
// nothing: the window kit turns them into message boxes (kit/StoreMessages.h).
QString DescribeStoreError(const StoreError& error);

// Either the value a store step produced or the reason it failed.
template <typename T> class StoreResult final {
public:
    StoreResult(T value) : m_data(std::in_place_index<0>, std::move(value)) {}
    StoreResult(StoreError error) : m_data(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return std::get<0>(m_data); }
    T&& Value() && { return std::get<0>(std::move(m_data)); }
    const StoreError& Error() const { return std::get<1>(m_data); }

private:
    std::variant<T, StoreError> m_data;
};

struct StoreDone {};
// The outcome of a step that produces nothing but success.
using StoreStatus = StoreResult<StoreDone>;
inline StoreStatus StoreSucceeded() {
    return StoreStatus(StoreDone{});
}

} // namespace salvero
