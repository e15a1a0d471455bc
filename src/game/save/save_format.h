// The text of a save: one JSON object of tables, entries and keys, in which each value names its type.
//
//   {"PlayerData": {"Player": {"Dollars": {"float": 150}, "Licenses": {"ints": [0]}}}}
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class SaveDatabase;

std::string WriteSave(const SaveDatabase& database);

/// Writes one save after another. An entry of many values that is as it was at the last write is copied as
/// the text it made then, so that a save takes time in step with what changed rather than with all it
/// holds, such as a pile of boxes at rest. The text is always the one `WriteSave` gives.
class SaveWriter {
public:
    SaveWriter();
    ~SaveWriter();
    SaveWriter(SaveWriter&&) noexcept;
    SaveWriter& operator=(SaveWriter&&) noexcept;

    std::string Write(const SaveDatabase& database);

private:
    struct Written;
    std::unique_ptr<Written> written;
};

/// Thrown by a read that was told to stop: it says nothing of the save.
class ReadStopped final : public std::exception {
public:
    const char* what() const noexcept override { return "The save was not read to its end."; }
};

/// Throws `base::FormatException` unless `text` is a whole document of tables and entries. A single value
/// that makes no sense does not spoil the rest: it becomes an `UnknownValue`. Takes time in step with the
/// length of `text`, and asks `stopped`, when given, several times a second whether to go on: throws
/// `ReadStopped` once it answers true.
SaveDatabase ReadSave(std::string_view text, const std::function<bool()>& stopped = {});

}  // namespace game
